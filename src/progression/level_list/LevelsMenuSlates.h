#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Template.h"

namespace corvel {

class Graphic;
class TButton;
class Text;

enum class LevelsMenuSlateState { LOCKED = 0, COMPLETED = 1, CURRENT = 2 };

/// A row of the level list, which stands for one tile.
class LevelsMenuSlateUI : public Component {
public:
    Ref<Text> levelText;

    explicit LevelsMenuSlateUI(LevelsMenuSlateState state) : state(state) {}

    LevelsMenuSlateState State() const { return state; }
    /// `levelID` is the tile's number.
    virtual void Initialize(int levelID, int numLevels);
    void SetLevel(int levelID) const;

private:
    LevelsMenuSlateState state;
};

class LevelsMenuSlateCompleted : public LevelsMenuSlateUI {
public:
    LevelsMenuSlateCompleted() : LevelsMenuSlateUI(LevelsMenuSlateState::COMPLETED) {}
};

/// Shows a dot for each level.
class LevelsMenuSlateLocked : public LevelsMenuSlateUI {
public:
    std::vector<Ref<Graphic>> lockedLevelsPoints;

    LevelsMenuSlateLocked() : LevelsMenuSlateUI(LevelsMenuSlateState::LOCKED) {}
    void Initialize(int levelID, int numLevels) override;
    void SetPoints(int numLevels) const;
};

/// Shows how far the player is in the tile. Its last level has no dot: the bar ends in a prize there.
class LevelsMenuSlateCurrent : public LevelsMenuSlateUI {
public:
    static inline Action OnSlateClicked;

    Ref<TButton> button;
    /// Covers a part of its parent, from the left.
    Ref<Graphic> currentSlateBar;
    /// Each in a parent of its own, which is placed along the bar.
    std::vector<Ref<Graphic>> currentLevelsPoints;
    /// Not done yet, done, and done last.
    std::array<Color, 3> currentLevelsColors;

    LevelsMenuSlateCurrent() : LevelsMenuSlateUI(LevelsMenuSlateState::CURRENT) {}
    void Initialize(int levelID, int numLevels) override;

protected:
    void OnCreate() override;

private:
    void SetPoints(int numLevels, int levelsDone) const;
};

class LevelsMenuFactory : public Component {
public:
    Ref<Node> parent;
    std::map<LevelsMenuSlateState, Template<LevelsMenuSlateUI>> templates;

    /// A new row under `parent`. Null when the state has no template.
    LevelsMenuSlateUI* Create(LevelsMenuSlateState levelState) const;
};

}  // namespace corvel
