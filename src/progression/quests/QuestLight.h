#pragma once

namespace corvel {

class Node;
class TButton;

/// For a quest button outside the levels: a badge on `parent` while the profile's quest light is on. A press of
/// `button` puts the light out.
void AddQuestLight(TButton& button, Node& parent);

}  // namespace corvel
