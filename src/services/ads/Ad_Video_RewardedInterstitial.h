#pragma once

#include <memory>
#include <optional>

#include "engine/base/Ref.h"
#include "services/ads/Ad_FullScreen.h"

namespace corvel {

/// As a rewarded video, but every load brings an ad object of its own. An earned reward raises the closed event at
/// once, and the dismissal raises it again.
class Ad_Video_RewardedInterstitial : public Ad_FullScreen {
public:
    AdEvent<Ad_Video_RewardedInterstitial> OnRewardedInterstitialStartedLoading;
    AdEvent<Ad_Video_RewardedInterstitial> OnRewardedInterstitialStoppedLoading;
    AdEvent<Ad_Video_RewardedInterstitial> OnRewardedInterstitialLoaded;
    AdEvent<Ad_Video_RewardedInterstitial, AdLoadError> OnRewardedInterstitialFailedToLoad;
    AdEvent<Ad_Video_RewardedInterstitial, AdShowError> OnRewardedInterstitialFailedToShow;
    AdEvent<Ad_Video_RewardedInterstitial> OnRewardedInterstitialOpening;
    AdEvent<Ad_Video_RewardedInterstitial> OnRewardedInterstitialAdDidRecordImpression;
    AdEvent<Ad_Video_RewardedInterstitial> OnRewardedInterstitialClosed;
    AdEvent<Ad_Video_RewardedInterstitial, AdReward> OnRewardedInterstitialUserEarnedReward;
    AdEvent<Ad_Video_RewardedInterstitial, AdPaidValue> OnRewardedInterstitialPaidEvent;

    Ad_Type GetAdType() const override { return Ad_Type::RewardedInterstitial; }
    bool GetLoaded() const override { return ad != nullptr; }

    /// Shows the ad once: now if it is loaded, or else when a load succeeds.
    void Show() override { ShowOrLoad(); }

private:
    void LoadTheAd() override;
    void TakeOutcome(const std::shared_ptr<sdk::FullScreenAd>& loaded, const std::optional<AdLoadError>& error);
    void Listen();
    void AdFailedToShow(Ref<sdk::FullScreenAd> which, const AdShowError& error);
    void AdClosed(Ref<sdk::FullScreenAd> which);
    /// Does nothing when the unit has moved on to another ad.
    void Drop(Ref<sdk::FullScreenAd> which);
};

}  // namespace corvel
