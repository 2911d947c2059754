/*
 * Connects ad units to the analytics component, so that payments, opened interstitials and earned
 * rewards reach its step methods. The register methods name the event and the step for each kind
 * of unit, and Follow makes the subscription and keeps an action that undoes it. Those actions sit
 * in one list for the whole program, which UnRegisterFromAds runs and empties.
 */
#include <type_traits>
#include <utility>
#include <vector>

#include "sdk/analytics/AnalyticsService.h"
#include "services/ads/Ad_Banner.h"
#include "services/ads/Ad_Video_Interstitial.h"
#include "services/ads/Ad_Video_Rewarded.h"
#include "services/ads/Ad_Video_RewardedInterstitial.h"
#include "services/analytics/Analytics_Template.h"

namespace corvel {
namespace {

/// Each undoes one subscription.
std::vector<Action> subscriptions;

/// Has an event of the unit call `step` of whichever analytics component there is by then. A payment is reported first.
template <class Unit, class... Payload>
void Follow(Unit& unit, Signal<Unit&, Payload...>& event, void (Analytics_Template::*step)()) {
    const Connection connection = event.AddUnowned([step](Unit& source, Payload... payload) {
        const Ref<Analytics_Template> analytics = Analytics_Template::i();
        if (!analytics) return;
        // An event without a payload makes this fold false, and so does a reward, so AdImpresion
        // is compiled in for payments alone.
        if constexpr ((std::is_same_v<Payload, const AdPaidValue&> || ...)) {
            Analytics_Template::AdImpresion(source, payload...);
        }
        (*analytics.*step)();
    });
    // The event is a member of the unit, hence captured by reference and bound to that unit.
    subscriptions.push_back(Bind(&unit, [&event, connection] { event.Remove(connection); }));
}

}  // namespace

void Analytics_Template::RegisterMediationAd_Banner(Ad_Banner& unit) {
    Follow(unit, unit.OnBannerPaidEvent, &Analytics_Template::BannerPaidEvent);
}

void Analytics_Template::RegisterMediationAd_Interstitial(Ad_Video_Interstitial& unit) {
    Follow(unit, unit.OnInterstitialOpening, &Analytics_Template::IntersitialOpeningEvent);
    Follow(unit, unit.OnInterstitialPaidEvent, &Analytics_Template::InterstitialPaidEvent);
}

void Analytics_Template::RegisterMediationAd_Rewarded(Ad_Video_Rewarded& unit) {
    Follow(unit, unit.OnRewardedUserEarnedReward, &Analytics_Template::RewardedCompleted);
    Follow(unit, unit.OnRewardedPaidEvent, &Analytics_Template::RewardedPaidEvent);
}

void Analytics_Template::RegisterMediationAd_RewardedInterstitial(Ad_Video_RewardedInterstitial& unit) {
    Follow(unit, unit.OnRewardedInterstitialUserEarnedReward, &Analytics_Template::RewardedCompleted);
    Follow(unit, unit.OnRewardedInterstitialPaidEvent, &Analytics_Template::RewardedInterstitialPaidEvent);
}

void Analytics_Template::UnRegisterFromAds() {
    // The list is emptied before the first undo runs, so a second call finds nothing to remove
    // twice.
    for (const Action& undo : std::exchange(subscriptions, {})) undo();
}

void Analytics_Template::AdImpresion(const Ad_Video& unit, const AdPaidValue& value) {
    sdk::AnalyticsService::LogEvent("paid_ad_impression", {{"valuemicros", value.micros},
                                                           {"currency", value.currencyCode},
                                                           {"precision", value.precision},
                                                           {"adunitid", unit.ID},
                                                           {"network", unit.LastMediationClassName()}});
}

}  // namespace corvel
