/*
 * Shows on the hidden-words button whether the profile has its light on, opens the popup behind
 * that button, and replays the chest panel's animation. The light is refreshed when a hidden-added
 * event arrives, and stays as it is once the level is finished.
 */
#include "play/wordgame/InGameUIController.h"

#include "engine/animation/Animator.h"
#include "game/profile/Profile.h"
#include "play/UIButtonNotification.h"
#include "play/wordgame/GameController.h"
#include "play/wordgame/WordGameEvents.h"
#include "ui/popups/PopUp.h"
#include "ui/tutorial/Tutorial.h"

namespace corvel {

void InGameUIController::CheckHiddenRedLight(GEvent_Data_OnHiddenAdded& data) {
    const auto level = GameController::i();
    if (level && level->isLevelFinished) return;
    // A shake leaves the colours alone. Otherwise the light is read from the profile, so an event
    // need not say whether it is on.
    if (data.playAnimationOnly) {
        if (hiddenNotification) hiddenNotification->PlayShakeAnimation();
    } else if (const auto profile = Profile::instance()) {
        SetLight(hiddenNotification, profile->HiddenLightActive);
    }
}

void InGameUIController::OpenHidden() {
    // A tap during another popup or a tutorial is dropped, not queued, so the player has to tap
    // again afterwards.
    if (PopUp::IsAnyPopUpActive() || Tutorial::IsAnyTutorialActive()) return;
    PopUp::ShowAdvancedPopUp(PopUp::HIDDEN_WORDS_ADV_POPUP);
}

void InGameUIController::ShowChestNotification() const {
    if (chestPanel) chestPanel->Play("ShowAgain");
}

void InGameUIController::OnCreate() {
    if (!Registered()) BecomeInstance();
}

void InGameUIController::OnEnable() {
    InGameUIController_Template::OnEnable();
    GEvent_Data_OnHiddenAdded::RegisterListener(this, &InGameUIController::CheckHiddenRedLight);
}

void InGameUIController::OnDisable() {
    GEvent_Data_OnHiddenAdded::UnregisterListener(this, &InGameUIController::CheckHiddenRedLight);
    InGameUIController_Template::OnDisable();
}

void InGameUIController::SetLight(const Ref<UIButtonNotification>& button, bool on) const {
    if (!button) return;
    if (on) return button->SetButtonColors(notificationColor, outlineNotificationColor, iconNotificationColor, true);
    button->SetButtonColors(defaultColor, outlineDefaultColor, iconDefaultColor, false);
}

}  // namespace corvel
