#pragma once

#include "engine/scene/Component.h"

namespace corvel {

class CurrencyUI;
class Text;
struct GEvent_Game_Hiddens_FinishAnimation;
struct GEvent_StartTutorial;

/// The hidden-words button. At the end of a level it flies coins for those words, which the wallet holds already.
class NewHiddenInGameButtonController : public Component {
public:
    /// A count on a badge, which is its parent.
    Ref<Text> myText;
    /// Where the coins fly to, and the counter that rolls as they arrive.
    Ref<Node> AnimationTarget;
    Ref<CurrencyUI> moneyCur;
    float InitialWait = 1;
    /// The time over which the coins leave, and that which the counter takes.
    float AnimTotalOffsetDuration = 1;

    void UpdateText(int amount) const;
    /// Hides the button for the rest of the scene.
    void OnStartTutorialListener(GEvent_StartTutorial& event);
    /// Always ends with one `GEvent_Game_Hiddens_FinishAnimation_Finished`.
    void FinishAnimation_listener(GEvent_Game_Hiddens_FinishAnimation& info);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task PayOut(int coins);
    void OnCoinArrived();

    int coinsArrived = 0;
    int coinsDue = 0;
};

}  // namespace corvel
