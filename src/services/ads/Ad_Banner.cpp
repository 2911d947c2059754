/*
 * Loads, shows and destroys one banner view. LoadTheAd creates the view and asks for a bid if both
 * slots are set, or else requests the ad directly. A bid's success and its failure both lead to a
 * request on the view, whose answer ends the load in ViewLoaded or ViewFailedToLoad. `banner` and
 * `shown` carry the state between these steps.
 */
#include "services/ads/Ad_Banner.h"

#include <utility>

#include "core/util/Trace.h"
#include "services/ads/BidderStep.h"

namespace corvel {
namespace {

// Must be the same where the group is registered and where the bid is sent.
constexpr const char* slotGroupName = "banner";

}  // namespace

void Ad_Banner::Initialize(const AdConfig_Banner& config, bool hasConsent, HandOver handOver) {
    Ad_Video::Initialize(config, hasConsent, std::move(handOver));
    BannerSize = config.BannerSize;
    BannerPosition = config.BannerPosition;
    CustomAdSize = config.CustomSize;
    BidSlotID = config.Real_BidSlotID;
    BidSlotID_728 = config.Real_BidSlotID_728;
    // Comes last, because it reads the slot ids copied above.
    TryBidderStep("the slot group could not be registered", [this] { RegisterSlotGroup(); });
}

void Ad_Banner::Show() {
    Trace::Log("ADS: Checking for BannerShow");
    if (shown) {
        Trace::Log("ADS: Another Banner is Shown");
    } else if (!banner) {
        LoadAd(true);
    } else {
        banner->Show();
        shown = true;
    }
}

void Ad_Banner::Hide() {
    playOnLoad = false;
    // `shown` is true only while there is a view, which is why `banner` is not checked.
    if (std::exchange(shown, false)) banner->Hide();
}

void Ad_Banner::Banner_Destroy() {
    if (!banner) return;
    Trace::Log("ADS: Another Banner DESTROY");
    // Hide needs the view, so it precedes the reset. AbandonLoad is needed because a destroyed
    // view's answer is dropped and would not end the load. Afterwards LoadAd can start afresh,
    // even after a failed load.
    Hide();
    AbandonLoad();
    if (bidBanner) bidBanner->StopFetching();
    banner->Destroy();
    banner.reset();
}

void Ad_Banner::LoadTheAd() {
    CreateView();
    const bool hasSlots = !BidSlotID.empty() && !BidSlotID_728.empty();
    // True means the bid is under way and its handlers carry on; otherwise the ad is requested
    // without one.
    if (hasSlots && TryBidderStep("the smart-banner request failed", [this] { RequestBid(); })) return;
    load_no_bid();
}

void Ad_Banner::RegisterSlotGroup() const {
    sdk::BidSlotGroup group{.name = slotGroupName};
    if (!BidSlotID.empty()) group.slots.push_back({320, 50, BidSlotID});
    if (!BidSlotID_728.empty()) group.slots.push_back({728, 90, BidSlotID_728});
    sdk::HeaderBidder::AddSlotGroup(group);
}

sdk::AdSize Ad_Banner::GetBannerAdSize() const {
    using Rule = sdk::AdSize::Rule;
    // A custom size of 300 by 250 is used as it is; the config's default width of -1 leaves the
    // choice to BannerSize.
    if (CustomAdSize.X > 0) return {Rule::Fixed, CustomAdSize.X, CustomAdSize.Y};
    switch (BannerSize) {
        case BannerType::LandscapeAdaptative: return {Rule::AdaptToLandscape};
        case BannerType::PortraitAdaptative: return {Rule::AdaptToPortrait};
        default: return {Rule::AdaptToCurrent};
    }
}

void Ad_Banner::CreateView() {
    banner = std::make_unique<sdk::BannerView>(ID, GetBannerAdSize(), BannerPosition);
    // The load's outcome is bound to the view, so that of a replaced view is ignored. The other
    // events are bound to the unit.
    banner->listener = {
        .loaded = Relay(*banner, [this] { ViewLoaded(); }),
        .failedToLoad = Relay(*banner, [this](const AdLoadError& error) { ViewFailedToLoad(error); }),
        .opening = RelayEvent(*this, OnBannerOpening),
        .closed = RelayEvent(*this, OnBannerClosed),
        .paid = RelayEvent(*this, OnBannerPaidEvent),
    };
}

void Ad_Banner::RequestBid() {
    bidBanner = std::make_unique<sdk::BidRequest>();
    bidBanner->succeeded = Relay(*bidBanner, [this](const sdk::BidResponse& bid) { HandleBidBannerSuccess(bid); });
    bidBanner->failed = Relay(*bidBanner, [this] { HandleBidBannerFailed(); });
    bidBanner->RefreshWithSmartBanner();
    bidBanner->SendForSmartBanner(slotGroupName);
}

void Ad_Banner::HandleBidBannerSuccess(const sdk::BidResponse& response) {
    TryBidderStep("a banner's bid could not be used",
                  [&] { banner->Load(BuildRequest(bidBanner->SmartBannerExtras(response))); });
}

void Ad_Banner::HandleBidBannerFailed() {
    // A lost bid does not end the load: the ad is still requested, with extras built from no
    // response.
    TryBidderStep("a banner could not be requested after its bid failed",
                  [&] { banner->Load(BuildRequest(bidBanner->SmartBannerExtras(std::nullopt))); });
}

void Ad_Banner::load_no_bid() {
    banner->Load(BuildRequest());
    banner->Show();
    shown = true;
    Trace::Log("Ads: Cargando Banner...");
}

void Ad_Banner::ViewLoaded() {
    if (bidBanner) bidBanner->DisposeAd();
    // Comes before the event, so handlers find the load finished and a requested show already
    // made.
    CompleteLoad();
    OnBannerLoaded.Raise(*this);
}

void Ad_Banner::ViewFailedToLoad(const AdLoadError& error) {
    if (bidBanner) bidBanner->DisposeAd();
    FailLoad("Ads: Banner Failed To Load: ", error);
    OnBannerFailedToLoaded.Raise(*this, error);
}

}  // namespace corvel
