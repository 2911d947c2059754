/*
 * Repeats the events of single ad units on the shared events of their kind, so that a listener can
 * subscribe once instead of to each unit. Each Follow overload connects one kind. The three
 * full-screen kinds also clear the flag that keeps the loading screen waiting.
 */
#include "services/ads/AdEvents.h"

#include "game/game_flow/LoadingScreenManager.h"

namespace corvel {
namespace {

// Both signals must have the same argument types, since one pack is deduced from the two. The
// listener has no owner and holds `to` by reference, so `to` must outlive `from`'s use of it; the
// shared events are static and do.
template <class... Args>
void Forward(Signal<Args...>& from, Signal<Args...>& to) {
    from.AddUnowned([&to](Args... args) { to.Raise(args...); });
}

// Takes only events whose sole argument is the unit, which is the shape of the close events.
template <class Unit>
void ForwardClose(Signal<Unit&>& from, Signal<Unit&>& to) {
    // Ends the wait that AdManager::LaunchInterstitial_CheckTime begins by setting this flag. It
    // is added ahead of the forwarding listener.
    from.Add([](Unit& /*unit*/) { LoadingScreenManager::WaitInterstitial = false; });
    Forward(from, to);
}

}  // namespace

// Closing a banner leaves the loading screen's flag alone, so its close event uses the plain
// Forward. Each call adds new listeners, so a unit should be followed once.
void AdEvents::Follow(Ad_Banner& unit) {
    Forward(unit.OnBannerLoaded, OnBannerLoaded);
    Forward(unit.OnBannerFailedToLoaded, OnBannerFailedToLoad);
    Forward(unit.OnBannerOpening, OnBannerOpening);
    Forward(unit.OnBannerClosed, OnBannerClosed);
    Forward(unit.OnBannerPaidEvent, OnBannerPaidEvent);
}

void AdEvents::Follow(Ad_Video_Interstitial& unit) {
    Forward(unit.OnInterstitialLoaded, OnInterstitialLoaded);
    Forward(unit.OnInterstitialFailedToLoad, OnInterstitialFailedToLoad);
    Forward(unit.OnInterstitialFailedToShow, OnInterstitialFailedToShow);
    Forward(unit.OnInterstitialOpening, OnInterstitialOpening);
    // Goes through ForwardClose; a plain Forward would tell the listeners but leave the loading
    // screen waiting for its patience to run out.
    ForwardClose(unit.OnInterstitialClosed, OnInterstitialClosed);
    Forward(unit.OnInterstitialAdDidRecordImpression, OnInterstitialAdDidRecordImpression);
    Forward(unit.OnInterstitialPaidEvent, OnInterstitialPaidEvent);
}

void AdEvents::Follow(Ad_Video_Rewarded& unit) {
    Forward(unit.OnRewardedStartedLoading, OnRewardedStartedLoading);
    Forward(unit.OnRewardedStoppedLoading, OnRewardedStoppedLoading);
    Forward(unit.OnRewardedLoaded, OnRewardedLoaded);
    Forward(unit.OnRewardedFailedToLoad, OnRewardedFailedToLoad);
    Forward(unit.OnRewardedFailedToShow, OnRewardedFailedToShow);
    Forward(unit.OnRewardedOpening, OnRewardedOpening);
    Forward(unit.OnRewardedAdDidRecordImpression, OnRewardedAdDidRecordImpression);
    ForwardClose(unit.OnRewardedClosed, OnRewardedClosed);
    Forward(unit.OnRewardedUserEarnedReward, OnRewardedUserEarnedReward);
    Forward(unit.OnRewardedPaidEvent, OnRewardedPaidEvent);
}

void AdEvents::Follow(Ad_Video_RewardedInterstitial& unit) {
    Forward(unit.OnRewardedInterstitialStartedLoading, OnRewardedInterstitialStartedLoading);
    Forward(unit.OnRewardedInterstitialStoppedLoading, OnRewardedInterstitialStoppedLoading);
    Forward(unit.OnRewardedInterstitialLoaded, OnRewardedInterstitialLoaded);
    Forward(unit.OnRewardedInterstitialFailedToLoad, OnRewardedInterstitialFailedToLoad);
    Forward(unit.OnRewardedInterstitialFailedToShow, OnRewardedInterstitialFailedToShow);
    Forward(unit.OnRewardedInterstitialOpening, OnRewardedInterstitialOpening);
    Forward(unit.OnRewardedInterstitialAdDidRecordImpression, OnRewardedInterstitialAdDidRecordImpression);
    ForwardClose(unit.OnRewardedInterstitialClosed, OnRewardedInterstitialClosed);
    Forward(unit.OnRewardedInterstitialUserEarnedReward, OnRewardedInterstitialUserEarnedReward);
    Forward(unit.OnRewardedInterstitialPaidEvent, OnRewardedInterstitialPaidEvent);
}

}  // namespace corvel
