/*
 * Runs the pop-up that offers coins for a video. `RewardPanel` handles the choice and the video
 * and answers through `after_RewardedPanel`, which pays by way of the chest if the video was
 * watched and closes in either case.
 */
#include "rewards/chest/CurrencyAdsPopUp.h"

#include "core/localization/Localization.h"
#include "core/remote_config/RemoteConfigManager.h"
#include "core/sound/SoundSystem.h"
#include "engine/text/Text.h"
#include "rewards/chest/ChestPopUp.h"
#include "rewards/chest/RewardPanel.h"
#include "services/ads/AdManager_Template.h"
#include "services/analytics/Analytics.h"
#include "ui/widgets/Template_Animation_UIPanel.h"

namespace corvel {

int CurrencyAdsPopUp::CURRENCY_ADS_AMOUNT() {
    return RemoteConfigManager::IAPSettings()->COINS_REWARDED_STORE;
}

void CurrencyAdsPopUp::PayForVideo() {
    const int amount = CURRENCY_ADS_AMOUNT();
    ChestPopUp::SetChest_ThankYou({RewardData::GetCoinsRewards(amount, amount)});
}

void CurrencyAdsPopUp::FireAnalytics() {
    Analytics::FireAnalyticPopupCoins();
}

void CurrencyAdsPopUp::InitializePopUp(const PopUpAdvanceConfig* /*config*/) {
    closing = false;
    TitleText->SetText(
        Localization::TranslateNoError(TYPE == MARKET ? VIDEO_STORE_OFFER_TITLE : VIDEO_NOCOINS_OFFER_TITLE));
    AdManager_Template::Banner_Hide();
    AdManager_Template::Rewarded_LoadAd(false);
    rewardPanel->Initialize(CURRENCY_ADS_AMOUNT(), Bind(this, &CurrencyAdsPopUp::after_RewardedPanel),
                            "Rou_Coins_Button_Reward", TYPE);
    rewardPanel->SetInteractable(false);
    SoundSystem::Play(Sound_PopUp_Open_Key);
    // The buttons wake up when the entrance ends, unless the pop-up is already on its way out.
    AnimPanel->StartEnterAnimation(Bind(this, [this] { rewardPanel->SetInteractable(!closing); }));
}

void CurrencyAdsPopUp::after_RewardedPanel(int /*amount*/, bool wasRewarded) {
    // The amount comes from `CURRENCY_ADS_AMOUNT`, not from the panel's answer.
    if (wasRewarded) PayForVideo();
    ClosePopUp();
}

void CurrencyAdsPopUp::ClosePopUp() {
    // Closing twice would start the exit again, so later calls do nothing.
    if (std::exchange(closing, true)) return;
    SoundSystem::Play(Sound_PopUp_Close_Key);
    // Withdrawing drops the answer, so a video that ends late pays nothing. It also switches the
    // buttons on, which is why they are disabled afterwards.
    rewardPanel->Withdraw();
    rewardPanel->SetInteractable(false);
    AnimPanel->StartExitAnimation(Bind(this, &CurrencyAdsPopUp::FinishClosing));
}

void CurrencyAdsPopUp::FinishClosing() {
    CallOnce(DoOnClose);
    Hide();
    AdManager_Template::Banner_Show();
}

}  // namespace corvel
