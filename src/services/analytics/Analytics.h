#pragma once

#include "services/analytics/Analytics_Template.h"

namespace corvel {

struct GEvent_Controller_HintTaken;
struct GEvent_PopUpRoulette_Rewarded;

namespace gevent::ads {
struct GEvent_Ads_AdOnIntCheck;
}

/// This game's analytics: hints, roulette prizes and counted ads, and the events that screens send themselves.
class Analytics : public Analytics_Template {
public:
    void Initialize(std::shared_ptr<AnalyticsSettings> asset) override;

    // These do nothing without the module or its settings.

    static void FireAnalyticGameplayCoins();
    static void FireAnalyticPopupCoins();
    static void FireAnalyticOpenShop();
    static void FireAnalyticRateYes();
    static void FireAnalyticRateNo();
    static void FireAnalyticRateExit();

protected:
    SerializedAmountOfAnalyticDictionary* CountDictionary() override;
    void IntersitialOpeningEvent() override;
    void RewardedCompleted() override;
    void OnDisable() override;

private:
    static void Fire(SingleAnalyticConfig AnalyticsSettings::* event);

    void Hint_Taken_Listener(GEvent_Controller_HintTaken& event);
    void OnRouletterewardedShowedListener(GEvent_PopUpRoulette_Rewarded& event);
    void int_check_Ad_listener(gevent::ads::GEvent_Ads_AdOnIntCheck& event);
    /// Counts one more, unless the count has left the event's range.
    void CountWithinRange(SingleAnalyticConfig_x& config);
};

}  // namespace corvel
