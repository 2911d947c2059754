#pragma once

#include "engine/scene/Component.h"

namespace corvel {

class PopUpNewLevel_Reward;
class Text;

/// Shows a new rank.
class PopUpNewLevel_Inner : public Component {
public:
    Ref<Text> RankText;

    virtual void Initialize(int levelID, int Rank);
};

/// Shows a new rank and then, in one of three drawers, what it brings.
class PopUpNewLevel_Inner_Unlock : public PopUpNewLevel_Inner {
public:
    /// The next feature to come, the one just unlocked, and the coins that are paid while the roulette is locked.
    Ref<PopUpNewLevel_Reward> NoUnlock;
    Ref<PopUpNewLevel_Reward> Unlock;
    Ref<PopUpNewLevel_Reward> NoRoulette;

    /// Whether the drawer that is due is the one that pays coins.
    static bool AreCoinsDue();

    /// Hides the drawers.
    void Initialize(int levelID, int Rank) override;
    /// Opens the drawer that is due, if any.
    void InitializeWithFade(int levelID, int Rank);

private:
    void ShowOnly(const PopUpNewLevel_Reward* drawer) const;
};

}  // namespace corvel
