#pragma once

#include "services/ads/Ad_FullScreen.h"

namespace corvel {

/// A video that the player chooses to watch. Paying for it is the listener's business.
///
/// Every load is told by a started event, then loaded or failed, then stopped. The reward may come before or after the
/// close, and a show that fails raises no close.
class Ad_Video_Rewarded : public Ad_FullScreen {
public:
    AdEvent<Ad_Video_Rewarded> OnRewardedStartedLoading;
    AdEvent<Ad_Video_Rewarded> OnRewardedStoppedLoading;
    AdEvent<Ad_Video_Rewarded> OnRewardedLoaded;
    AdEvent<Ad_Video_Rewarded, AdLoadError> OnRewardedFailedToLoad;
    AdEvent<Ad_Video_Rewarded, AdShowError> OnRewardedFailedToShow;
    AdEvent<Ad_Video_Rewarded> OnRewardedOpening;
    AdEvent<Ad_Video_Rewarded> OnRewardedAdDidRecordImpression;
    AdEvent<Ad_Video_Rewarded> OnRewardedClosed;
    AdEvent<Ad_Video_Rewarded, AdReward> OnRewardedUserEarnedReward;
    AdEvent<Ad_Video_Rewarded, AdPaidValue> OnRewardedPaidEvent;

    Ad_Type GetAdType() const override { return Ad_Type::Rewarded; }

    /// Shows the ad once: now if it is loaded, or else when a load succeeds.
    void Show() override { ShowOrLoad(); }

    /// The loads that have failed since the last one that succeeded. Whoever retries paces itself by these and
    /// `LastFailedLoadTime`, which outlive any screen and count each failure once however many are listening.
    int FailedLoadsInARow() const { return failedLoadsInARow; }
    /// On the scaled clock, `Time::Now`. Meaningless while `FailedLoadsInARow` is 0.
    double LastFailedLoadTime() const { return lastFailedLoadTime; }

private:
    void LoadTheAd() override;
    void NewInstance();
    void AdLoaded();
    void AdFailedToLoad(const AdLoadError& error);
    void AdFailedToShow(const AdShowError& error);

    int failedLoadsInARow = 0;
    double lastFailedLoadTime = 0;
};

}  // namespace corvel
