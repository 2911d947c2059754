#pragma once

#include "engine/scene/Component.h"
#include "play/corvel/CorvelEvents.h"

namespace corvel {

class Animator;
class TButton;

/// Has the hint button blink when the player is idle or has answered wrongly, and can pay for a hint.
class HintButtonBlinker : public Component {
public:
    /// Real seconds.
    float TimeToBlink = 10;
    bool ResetAtHint = true;
    bool ResetAtKeyboardPress = true;
    bool ResetAtPreviewPress = true;
    bool ForceActiveAtPlayerWrong = true;
    /// The two looks, each on a node of its own. The button plays its presses on the one that is switched on.
    Ref<Animator> BlinkingAnim;
    Ref<Animator> NotBlinkingAnim;
    Ref<TButton> myTButton;

    /// Does nothing if the player's coins are below the hint's full price.
    void ActiveBlinking() const;
    void DeactivateBlinking() const { Show(false); }
    void ResetCounter() { counter = 0; }

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void OnHint(GEvent_Hint& /*info*/) { CalmIf(ResetAtHint); }
    void OnKeyboardPress(GEvent_KeyBoardKeyClicked& /*info*/) { CalmIf(ResetAtKeyboardPress); }
    void OnPreviewPress(GEvent_PreviewKeyClicked& /*info*/) { CalmIf(ResetAtPreviewPress); }
    void OnPlayerWrong(GEvent_PlayerNotWon& info);
    void CalmIf(bool wanted);
    void Remind();
    void Show(bool blinking) const;

    float counter = 0;
};

}  // namespace corvel
