/*
 * Ties each analytics config of the settings to the name it is described by. The strings repeat
 * the member names exactly, odd spellings included.
 */
#include "services/analytics/AnalyticsSettings.h"

namespace corvel {

void AnalyticsSettings::Describe(Members& m) {
    m("NewUser", NewUser);
    m("Level_1_X", Level_1_X);
    m("Level_5_X", Level_5_X);
    m("Level_10_X", Level_10_X);
    m("LevelEndGame", LevelEndGame);
    m("HintButterfly", HintButterfly);
    m("HintNormal", HintNormal);
    m("HintNormalCorvel", HintNormalCorvel);
    m("HintRocket", HintRocket);
    m("HintBulleyes", HintBulleyes);
    m("OpenShop", OpenShop);
    m("RouletteRewardedMoney", RouletteRewardedMoney);
    m("RouletteRewardedButterfly", RouletteRewardedButterfly);
    m("RouletteRewardedNormal", RouletteRewardedNormal);
    m("RouletteRewardedRocket", RouletteRewardedRocket);
    m("RouletteRewardedBulleyes", RouletteRewardedBulleyes);
    m("RewardedGameplayCoins", RewardedGameplayCoins);
    m("RewardedPopupCoins", RewardedPopupCoins);
    m("Share", Share);
    m("Interstitial_X", Interstitial_X);
    m("Rewarded_X", Rewarded_X);
    // The spelling is part of the key by which the asset names this event, so changing it here
    // alone would leave the event without its config.
    m("Insterstitial_Show", Insterstitial_Show);
    m("NotificationClicked", NotificationClicked);
    m("RateYes", RateYes);
    m("RateNo", RateNo);
    m("RateExit", RateExit);
}

}  // namespace corvel
