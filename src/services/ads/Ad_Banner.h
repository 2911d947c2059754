#pragma once

#include <memory>
#include <string>

#include "sdk/ads/BannerView.h"
#include "sdk/ads/HeaderBidder.h"
#include "services/ads/Ad_Video.h"

namespace corvel {

/// A banner. It counts as loaded as soon as it has a view, so one whose load failed is not loaded again.
class Ad_Banner : public Ad_Video {
public:
    /// What is kept free for a banner that has no view, in pixels.
    static constexpr float defaultHeight = 90;

    AdEvent<Ad_Banner> OnBannerLoaded;
    AdEvent<Ad_Banner, AdLoadError> OnBannerFailedToLoaded;
    /// The banner's ad has covered the screen, and has left it again.
    AdEvent<Ad_Banner> OnBannerOpening;
    AdEvent<Ad_Banner> OnBannerClosed;
    AdEvent<Ad_Banner, AdPaidValue> OnBannerPaidEvent;

    void Initialize(const AdConfig_Banner& config, bool hasConsent, HandOver handOver);

    Ad_Type GetAdType() const override { return Ad_Type::Banner; }
    std::string LastMediationClassName() const override { return banner ? banner->MediationAdapterClassName() : ""; }
    bool GetLoaded() const override { return Exists(); }

    bool Exists() const { return banner != nullptr; }
    bool Shown() const { return shown; }
    /// In pixels.
    float Banner_Height() const { return banner ? banner->SizeInPixels().y : defaultHeight; }
    float Banner_Width() const { return banner ? banner->SizeInPixels().x : 0; }

    /// Without a view it loads one, and shows that.
    void Show() override;
    /// Also calls off a show that is waiting for the load.
    void Hide();
    void Banner_Destroy();

private:
    void LoadTheAd() override;
    void RegisterSlotGroup() const;
    sdk::AdSize GetBannerAdSize() const;
    void CreateView();
    void RequestBid();
    void HandleBidBannerSuccess(const sdk::BidResponse& response);
    void HandleBidBannerFailed();
    void load_no_bid();
    void ViewLoaded();
    void ViewFailedToLoad(const AdLoadError& error);

    BannerType BannerSize = BannerType::PortraitAdaptative;
    sdk::BannerPosition BannerPosition = sdk::BannerPosition::Bottom;
    IntVector CustomAdSize;
    std::string BidSlotID;
    std::string BidSlotID_728;

    std::unique_ptr<sdk::BannerView> banner;
    std::unique_ptr<sdk::BidRequest> bidBanner;
    bool shown = false;
};

}  // namespace corvel
