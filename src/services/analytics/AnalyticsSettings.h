/*
 * Holds one config per analytics event, described by name through Describe. The config's type
 * decides how an event is sent: the plain one as it is, the `_x` one with a saved count and a
 * range, the special grouping one under a group text given by the sender.
 */
#pragma once

#include "services/analytics/SingleAnalyticConfig.h"

namespace corvel {

/// Every event that the game can send. One that the asset leaves out is not used.
struct AnalyticsSettings {
    SingleAnalyticConfig NewUser;
    // The ranges of these three are tried in this order and the first that covers the level is
    // used, so overlapping ranges favour the earlier one.
    SingleAnalyticConfig_x Level_1_X;
    SingleAnalyticConfig_x Level_5_X;
    SingleAnalyticConfig_x Level_10_X;
    SingleAnalyticConfig LevelEndGame;
    SingleAnalyticConfig HintButterfly;
    SingleAnalyticConfig HintNormal;
    SingleAnalyticConfig HintNormalCorvel;
    SingleAnalyticConfig HintRocket;
    SingleAnalyticConfig HintBulleyes;
    SingleAnalyticConfig OpenShop;
    SingleAnalyticConfig RouletteRewardedMoney;
    SingleAnalyticConfig RouletteRewardedButterfly;
    SingleAnalyticConfig RouletteRewardedNormal;
    SingleAnalyticConfig RouletteRewardedRocket;
    SingleAnalyticConfig RouletteRewardedBulleyes;
    SingleAnalyticConfig RewardedGameplayCoins;
    SingleAnalyticConfig RewardedPopupCoins;
    SingleAnalyticConfig Share;
    SingleAnalyticConfig_x Interstitial_X;
    SingleAnalyticConfig_x Rewarded_X;
    SingleAnaltticConfig_SpecialGrouping Insterstitial_Show;
    SingleAnaltticConfig_SpecialGrouping NotificationClicked;
    SingleAnalyticConfig RateYes;
    SingleAnalyticConfig RateNo;
    SingleAnalyticConfig RateExit;

    void Describe(Members& m);
};

}  // namespace corvel
