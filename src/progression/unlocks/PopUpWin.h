#pragma once

#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

class Animator;
class FadePopUp;
class PopUpNewLevel_Inner_Unlock;

/// Cheers a solved level, whose results have been merged already, and then closes by itself.
///
/// Its waits run on the trusted clock's object, and outlast a close: the level still hears that the particles have
/// finished, and a rank's coins are still paid.
class PopUpWin : public AdvancedPopUp {
public:
    /// Without it the popup never closes.
    Ref<FadePopUp> fadePopUp;
    float timeToFade = 0.5F;
    /// With the states "Show" and "NewLevel".
    Ref<Animator> animator;
    Ref<PopUpNewLevel_Inner_Unlock> withUnlock;

    /// Seconds until it closes: longer for a new rank, and longest when that unlocks something.
    static float GetWaitTime();

    void InitializePopUp(const PopUpAdvanceConfig* config) override;
    void ClosePopUp() override;

    bool Clickable() const { return clickable; }
    void ContinueLevelClicked() { ClosePopUp(); }
    /// For the experience bar, once it is full.
    void PlayNewLevelAnimation();

protected:
    void OnEnable() override { clickable = false; }

private:
    static void Initialize();
    void Show();
    void FinishClosing();

    bool clickable = false;
    /// Tells the waits of one opening from those of the next.
    int openings = 0;
    /// This opening's rank is worth coins, and the bar has yet to announce it.
    bool owesCoins = false;
};

PopUpWin& BuildPopUpWin(Node& parent);

}  // namespace corvel
