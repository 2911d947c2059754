/*
 * Switches the hint button between a calm look and a blinking one. Real time adds up frame by
 * frame, and when it reaches the limit, or the player answers wrongly, the blinking look is asked
 * for and the count starts over. Hints, key presses and preview presses lead back to the calm
 * look, each subject to its own flag.
 */
#include "play/corvel/HintButtonBlinker.h"

#include "core/remote_config/RemoteConfigManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "game/currency/CurrencyManager_Template.h"
#include "ui/input/TButton.h"

namespace corvel {

void HintButtonBlinker::ActiveBlinking() const {
    const auto wallet = CurrencyManager_Template::i();
    const auto prices = RemoteConfigManager::GamePlaySettings();
    // The price holds the blinking back only when both the wallet and the settings are there. A
    // balance equal to the price is enough.
    if (wallet && prices && wallet->GetCurrency("Money") < prices->HINT_COST) return;
    Show(true);
}

void HintButtonBlinker::OnEnable() {
    GEvent_Hint::RegisterListener(this, &HintButtonBlinker::OnHint);
    GEvent_KeyBoardKeyClicked::RegisterListener(this, &HintButtonBlinker::OnKeyboardPress);
    GEvent_PreviewKeyClicked::RegisterListener(this, &HintButtonBlinker::OnPreviewPress);
    GEvent_PlayerNotWon::RegisterListener(this, &HintButtonBlinker::OnPlayerWrong);
    CalmIf(true);
}

void HintButtonBlinker::OnFrame() {
    counter += Time::RealDelta();
    if (counter >= TimeToBlink) Remind();
}

void HintButtonBlinker::OnDisable() {
    GEvent_Hint::UnregisterListener(this, &HintButtonBlinker::OnHint);
    GEvent_KeyBoardKeyClicked::UnregisterListener(this, &HintButtonBlinker::OnKeyboardPress);
    GEvent_PreviewKeyClicked::UnregisterListener(this, &HintButtonBlinker::OnPreviewPress);
    GEvent_PlayerNotWon::UnregisterListener(this, &HintButtonBlinker::OnPlayerWrong);
    // Show uses these three references unchecked, so the calm look is restored only when all of
    // them are set.
    CalmIf(BlinkingAnim && NotBlinkingAnim && myTButton);
}

void HintButtonBlinker::OnPlayerWrong(GEvent_PlayerNotWon& /*info*/) {
    // Put off to the end of the frame, so that a calming event handled later in this same frame
    // does not cancel the blinking.
    if (ForceActiveAtPlayerWrong) After(EndOfFrame(), [this] { Remind(); });
}

void HintButtonBlinker::CalmIf(bool wanted) {
    if (!wanted) return;
    ResetCounter();
    DeactivateBlinking();
}

void HintButtonBlinker::Remind() {
    ActiveBlinking();
    // The count restarts even when the player could not pay, so an idle player's balance is looked
    // at once per TimeToBlink and not on every frame.
    ResetCounter();
}

void HintButtonBlinker::Show(bool blinking) const {
    BlinkingAnim->GetNode().SetActive(blinking);
    NotBlinkingAnim->GetNode().SetActive(!blinking);
    myTButton->myAnimator = blinking ? BlinkingAnim : NotBlinkingAnim;
}

}  // namespace corvel
