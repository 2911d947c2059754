#pragma once

// The ways into the testers' tools. Without the setting `tester` they add nothing.
namespace corvel {

class Node;

/// The tab that opens the debug console.
void AddConsoleTab(Node& scene);
/// Also the panel that fakes a history, and the way to the ad test scene through the menu's own button.
void AddMenuTools(Node& scene, Node& adTestButton);
/// Also the cheat panel, for a level of the word mode that is built already.
void AddWordLevelTools(Node& scene);

}  // namespace corvel
