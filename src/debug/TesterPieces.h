#pragma once

#include "ui/kit/Kit.h"

// What the testers' screens have in common.
namespace corvel {

class TextInput;

/// Over the scene and its tutorials, and under the popups that the tools open.
inline constexpr int testerTabLayer = kit::layer::popUps - 20;
inline constexpr int testerPanelLayer = kit::layer::popUps - 10;

/// A small button at the top edge, where no scene has one. Slot 0 is the console's, and slot 1 the scene's own.
TButton& AddTesterTab(Node& content, std::string name, std::string_view icon, int slot);

TextInput& AddNumberField(Node& parent, const kit::Place& place);

/// Switches on a tool that is hidden as its scene starts, once that has happened.
void ShowAfterStart(Node& scene, Node& tool);

}  // namespace corvel
