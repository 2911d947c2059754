#pragma once

#include <memory>
#include <string>

#include "sdk/ads/HeaderBidder.h"
#include "services/ads/Ad_FullScreen.h"

namespace corvel {

class Ad_Video_Interstitial : public Ad_FullScreen {
public:
    AdEvent<Ad_Video_Interstitial> OnInterstitialLoaded;
    AdEvent<Ad_Video_Interstitial, AdLoadError> OnInterstitialFailedToLoad;
    AdEvent<Ad_Video_Interstitial, AdShowError> OnInterstitialFailedToShow;
    AdEvent<Ad_Video_Interstitial> OnInterstitialOpening;
    /// Once for every show: also for one that failed, and for one whose close the ad network never reported.
    AdEvent<Ad_Video_Interstitial> OnInterstitialClosed;
    AdEvent<Ad_Video_Interstitial, AdPaidValue> OnInterstitialPaidEvent;
    AdEvent<Ad_Video_Interstitial> OnInterstitialAdDidRecordImpression;

    void Initialize(const AdConfig& config, bool hasConsent, HandOver handOver);

    Ad_Type GetAdType() const override { return Ad_Type::Interstitial; }
    bool IsShowing() const { return showing; }

    /// Shows a loaded ad, or a loading one when it comes. An idle unit only loads; one never loaded does nothing.
    void Show() override;
    /// Takes an ad that was on the screen for closed.
    void AppUnpaused();

private:
    void LoadTheAd() override;
    void NewInstance();
    void HandleBidInterstitialSuccess(const sdk::BidResponse& response);
    void HandleBidInterstitialFailed() { load_no_bid(); }
    void load_no_bid();
    void AdLoaded();
    void AdFailedToLoad(const AdLoadError& error);
    void AdFailedToShow(const AdShowError& error);
    void _InterstitialClosed();

    std::string BidSlotID;
    std::unique_ptr<sdk::BidRequest> bidInterstitial;
    bool showing = false;
};

}  // namespace corvel
