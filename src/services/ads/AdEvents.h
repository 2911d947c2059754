/*
 * Gathers the events of all followed ad units into one static set for each kind of ad. A unit is
 * joined to the set by the Follow overload for its type, and from then on what it raises is raised
 * here too. The events are static, so listeners can be added before a unit exists and are shared
 * by the whole program. AdManager's pacing listens here to learn when an ad has ended.
 */
#pragma once

#include "services/ads/Ad_Banner.h"
#include "services/ads/Ad_Video_Interstitial.h"
#include "services/ads/Ad_Video_Rewarded.h"
#include "services/ads/Ad_Video_RewardedInterstitial.h"

namespace corvel {

/// The ad manager's events, each of which repeats that of every unit of its kind, on the main thread.
class AdEvents {
public:
    // The first argument is the unit that raised the event, by reference, so one listener can tell
    // several banners apart.
    static inline AdEvent<Ad_Banner> OnBannerLoaded;
    // Fed by the unit's OnBannerFailedToLoaded, whose name differs slightly.
    static inline AdEvent<Ad_Banner, AdLoadError> OnBannerFailedToLoad;
    static inline AdEvent<Ad_Banner> OnBannerOpening;
    static inline AdEvent<Ad_Banner> OnBannerClosed;
    static inline AdEvent<Ad_Banner, AdPaidValue> OnBannerPaidEvent;

    static inline AdEvent<Ad_Video_Interstitial> OnInterstitialLoaded;
    // A load error and a show error are different types, so one listener cannot be declared with
    // the same exact signature for both.
    static inline AdEvent<Ad_Video_Interstitial, AdLoadError> OnInterstitialFailedToLoad;
    static inline AdEvent<Ad_Video_Interstitial, AdShowError> OnInterstitialFailedToShow;
    static inline AdEvent<Ad_Video_Interstitial> OnInterstitialOpening;
    // Restarts the pause before the next interstitial and the timing of the preloading, besides
    // clearing the loading screen's flag.
    static inline AdEvent<Ad_Video_Interstitial> OnInterstitialClosed;
    static inline AdEvent<Ad_Video_Interstitial> OnInterstitialAdDidRecordImpression;
    static inline AdEvent<Ad_Video_Interstitial, AdPaidValue> OnInterstitialPaidEvent;

    static inline AdEvent<Ad_Video_Rewarded> OnRewardedStartedLoading;
    static inline AdEvent<Ad_Video_Rewarded> OnRewardedStoppedLoading;
    static inline AdEvent<Ad_Video_Rewarded> OnRewardedLoaded;
    static inline AdEvent<Ad_Video_Rewarded, AdLoadError> OnRewardedFailedToLoad;
    static inline AdEvent<Ad_Video_Rewarded, AdShowError> OnRewardedFailedToShow;
    static inline AdEvent<Ad_Video_Rewarded> OnRewardedOpening;
    static inline AdEvent<Ad_Video_Rewarded> OnRewardedAdDidRecordImpression;
    // Clears the loading screen's flag but does not restart the interstitial pause; the earned
    // reward does that.
    static inline AdEvent<Ad_Video_Rewarded> OnRewardedClosed;
    // Restarts the interstitial pause, so a player who has just watched an ad for a reward is not
    // soon shown another.
    static inline AdEvent<Ad_Video_Rewarded, AdReward> OnRewardedUserEarnedReward;
    static inline AdEvent<Ad_Video_Rewarded, AdPaidValue> OnRewardedPaidEvent;

    static inline AdEvent<Ad_Video_RewardedInterstitial> OnRewardedInterstitialStartedLoading;
    static inline AdEvent<Ad_Video_RewardedInterstitial> OnRewardedInterstitialStoppedLoading;
    static inline AdEvent<Ad_Video_RewardedInterstitial> OnRewardedInterstitialLoaded;
    static inline AdEvent<Ad_Video_RewardedInterstitial, AdLoadError> OnRewardedInterstitialFailedToLoad;
    static inline AdEvent<Ad_Video_RewardedInterstitial, AdShowError> OnRewardedInterstitialFailedToShow;
    static inline AdEvent<Ad_Video_RewardedInterstitial> OnRewardedInterstitialOpening;
    static inline AdEvent<Ad_Video_RewardedInterstitial> OnRewardedInterstitialAdDidRecordImpression;
    static inline AdEvent<Ad_Video_RewardedInterstitial> OnRewardedInterstitialClosed;
    // Counts for the interstitial pause just as a rewarded ad's reward does.
    static inline AdEvent<Ad_Video_RewardedInterstitial, AdReward> OnRewardedInterstitialUserEarnedReward;
    static inline AdEvent<Ad_Video_RewardedInterstitial, AdPaidValue> OnRewardedInterstitialPaidEvent;

protected:
    /// Has these events follow the unit's. A full-screen ad that closes also releases the loading screen.
    static void Follow(Ad_Banner& unit);
    // The overloads are chosen by the unit's static type, so a new kind of ad needs its own events
    // and its own overload.
    static void Follow(Ad_Video_Interstitial& unit);
    static void Follow(Ad_Video_Rewarded& unit);
    static void Follow(Ad_Video_RewardedInterstitial& unit);
};

}  // namespace corvel
