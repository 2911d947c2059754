/*
 * Loads, shows and closes a full-screen ad, asking a header bidder for key values first when a bid
 * slot is set. With or without those values the load goes through the ad object's Load, and that
 * object's callbacks lead back to the handlers here, which raise the public events. The close can
 * be learnt from the ad network, from a failed show or from the app coming back from a pause. All
 * three take the `showing` flag, and the one that finds it set raises the closed event.
 */
#include "services/ads/Ad_Video_Interstitial.h"

#include <utility>

#include "core/util/Trace.h"
#include "services/ads/AdManager_Template.h"

namespace corvel {

void Ad_Video_Interstitial::Initialize(const AdConfig& config, bool hasConsent, HandOver handOver) {
    Ad_Video::Initialize(config, hasConsent, std::move(handOver));
    BidSlotID = config.Real_BidSlotID;
    Trace::Log("Ads: Ad get new AdUnitID: " + ID);
    AdManager_Template::OnAppUnpaused.AddUnique(this, &Ad_Video_Interstitial::AppUnpaused);
}

void Ad_Video_Interstitial::Show() {
    if (!ad) return;
    if (GetLoaded()) {
        Trace::Log("ADS: Visualizando Interstitial...");
        // Set before the call, so a callback that comes during Show already finds the flag and can
        // raise the closed event.
        showing = true;
        ad->Show();
    } else if (!isLoading()) {
        LoadAd(false);
    } else {
        Trace::Log("Ads: el Interstitial no está cargado. Mostrará tras la carga");
        playOnLoad = true;
    }
}

void Ad_Video_Interstitial::AppUnpaused() {
    Trace::Log("Ads: Int " + Alias + " recieved AppUnpause event");
    if (!showing) return;
    Trace::Log("Ads: Int " + Alias + " is showing while AppUnpause");
    // The flag stays set here and is taken in _InterstitialClosed, so if the network's own close
    // gets there first, this one raises nothing.
    ChangeThread(Bind(this, &Ad_Video_Interstitial::_InterstitialClosed));
}

void Ad_Video_Interstitial::LoadTheAd() {
    // The ad object is made once and serves later loads too. It must exist before the bid is sent,
    // because both bid handlers call Load on it.
    if (!ad) NewInstance();
    if (BidSlotID.empty()) {
        load_no_bid();
    } else {
        bidInterstitial = std::make_unique<sdk::BidRequest>();
        bidInterstitial->succeeded =
            Relay(*this, [this](const sdk::BidResponse& bid) { HandleBidInterstitialSuccess(bid); });
        bidInterstitial->failed = Relay(*this, [this] { HandleBidInterstitialFailed(); });
        bidInterstitial->SendForInterstitial(BidSlotID);
    }
    Trace::Log("Ads: Cargando Interstitial...");
}

void Ad_Video_Interstitial::NewInstance() {
    Trace::Log("Ads: New Instance for Video: " + ID);
    ad = sdk::FullScreenAd::Create(sdk::AdFormat::Interstitial, ID);
    ad->listener = {
        .loaded = Relay(*this, [this] { AdLoaded(); }),
        .failedToLoad = Relay(*this, [this](const AdLoadError& error) { AdFailedToLoad(error); }),
        .opening = RelayEvent(*this, OnInterstitialOpening),
        .closed = Relay(*this, [this] { _InterstitialClosed(); }),
        .paid = RelayEvent(*this, OnInterstitialPaidEvent),
        .failedToShow = Relay(*this, [this](const AdShowError& error) { AdFailedToShow(error); }),
        .impression = RelayEvent(*this, OnInterstitialAdDidRecordImpression),
    };
}

void Ad_Video_Interstitial::HandleBidInterstitialSuccess(const sdk::BidResponse& response) {
    ad->Load(BuildRequest(response.keyValues));
}

void Ad_Video_Interstitial::load_no_bid() {
    Trace::Log("Ads: Ad Loading now: " + ID);
    ad->Load(BuildRequest());
}

void Ad_Video_Interstitial::AdLoaded() {
    if (playOnLoad) Trace::Log("ADS: Visualizando Interstitial*");
    CompleteLoad();
    OnInterstitialLoaded.Raise(*this);
}

void Ad_Video_Interstitial::AdFailedToLoad(const AdLoadError& error) {
    FailLoad("Ads: Interstitial Failed To Load: ", error);
    OnInterstitialFailedToLoad.Raise(*this, error);
}

void Ad_Video_Interstitial::AdFailedToShow(const AdShowError& error) {
    // Cleared before any event goes out, so a failure listener that asks IsShowing gets false,
    // while the local copy remembers whether a close is still owed.
    const bool wasShowing = std::exchange(showing, false);
    Trace::LogError_NoReport(error.message);
    OnInterstitialFailedToShow.Raise(*this, error);
    // The loading screen and the level list wait for the close.
    if (wasShowing) OnInterstitialClosed.Raise(*this);
}

void Ad_Video_Interstitial::_InterstitialClosed() {
    if (std::exchange(showing, false)) OnInterstitialClosed.Raise(*this);
}

}  // namespace corvel
