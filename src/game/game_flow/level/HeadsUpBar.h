#pragma once

namespace corvel {

class InGameUIController_Template;
class LevelController;
class Node;
class TButton;

/// The row along the top of a level: back, settings, the level with its tile's progress, and the coins.
struct HeadsUpBar {
    /// What the bar takes of the top of its parent, upright and wide.
    static constexpr float height = 200;

    Node& node;
    /// Named "Back", "Settings" and "Coins".
    TButton& back;
    TButton& settings;
    TButton& coins;
    Node& levelPill;
};

/// Adds the bar to a canvas's content, with its buttons wired to the two controllers.
HeadsUpBar AddHeadsUpBar(Node& content, LevelController& level, InGameUIController_Template& headsUp);

/// The level's number, large, on a canvas that does not fade with the board's. Switched on, it pops in, rises toward
/// the bar and switches itself off.
Node& AddLevelTitle(Node& scene);

}  // namespace corvel
