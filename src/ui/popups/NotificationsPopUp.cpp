/*
 * Shows the promised reward and pays it out once. `InitializePopUp` hides the banner, fills in the
 * texts and fades in; `ClaimReward` closes the screen and sends the coins off, and the banner
 * returns when the fade out ends. The clickable flag guards both ends, so presses during a fade do
 * nothing.
 */
#include "ui/popups/NotificationsPopUp.h"

#include "core/localization/Localization.h"
#include "core/remote_config/RemoteConfigManager.h"
#include "engine/text/Text.h"
#include "ui/FlowPort.h"
#include "ui/ServicesPort.h"
#include "ui/widgets/FadePopUp.h"

namespace corvel {
namespace {

constexpr float fadeInSeconds = 0.2F;
constexpr float fadeOutSeconds = 0.5F;
constexpr float counterSeconds = 0.5F;

}  // namespace

void NotificationsPopUp::InitializePopUp(const PopUpAdvanceConfig* /*config*/) {
    SetClickable(false);
    ServicesPort::Current().HideBanner();
    const auto notifications = RemoteConfigManager::NotificationsSettings();
    // Without remote settings the screen still opens, with a reward of 0.
    InitData("<FREE_COINS>", notifications ? notifications->NOTIFICATION_COINS_REWARD : 0);
    if (_fadePopUp) _fadePopUp->FadeTo(0, 1, fadeInSeconds, Bind(this, [this] { SetClickable(true); }));
}

void NotificationsPopUp::ClosePopUp() {
    if (!Clickable()) return;
    SetClickable(false);
    _fadePopUp->FadeTo(1, 0, fadeOutSeconds, Bind(this, [this] {
                           ServicesPort::Current().ShowBanner();
                           Hide();
                       }));
}

void NotificationsPopUp::InitData(const std::string& title, int reward) {
    titleText->SetText(Localization::Translate(title));
    rewardText->SetText("+" + std::to_string(reward));
    offered = reward;
}

void NotificationsPopUp::ClaimReward() {
    if (!Clickable()) return;
    // Closing turns clicks off at once, so a second press cannot pay again. `offered` keeps the
    // amount for the next line.
    ClosePopUp();
    FlowPort::Current().AddCurrencyAnimated("Money", offered, coinTransform->WorldPosition(), "singlecoin",
                                            counterSeconds);
}

}  // namespace corvel
