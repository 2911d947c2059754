/*
 * Keeps the load state that the ad units share. LoadAd sets `loading` and calls the kind's
 * LoadTheAd; CompleteLoad or FailLoad clears it, so one load runs at a time.
 */
#include "services/ads/Ad_Video.h"

#include <utility>

#include "core/util/Trace.h"
#include "engine/device/Device.h"
#include "services/ads/AdManager_Template.h"

namespace corvel {

std::string_view Ad_Video::GetAdTypeString() const {
    const Ad_Type type = GetAdType();
    return type == Ad_Type::Undefined || type == Ad_Type::RewardedInterstitial ? "Ad" : NameOf(type);
}

bool Ad_Video::Initialized() const {
    return !ID.empty() && AdManager_Template::Initialized;
}

LoadAdResponse Ad_Video::LoadAd(bool PlayAfterLoad) {
    if (loading) return LoadAdResponse::Loading;
    if (GetLoaded()) return LoadAdResponse::Loaded;
    if (!Initialized()) return LoadAdResponse::NotInialziedError;

    // Calls answered above leave this alone: LoadAd(true) during a load does not add a show to it.
    playOnLoad = PlayAfterLoad;
    // Set before LoadTheAd, because without a hand-over the outcome may arrive inside that call.
    loading = true;
    LoadTheAd();
    return LoadAdResponse::Started;
}

void Ad_Video::Initialize(const AdConfig& config, bool hasConsent, HandOver handOver) {
    ID = config.Real_AdUnitID;
    Alias = config.Alias;
    consent = hasConsent;
    changeThreadAction = std::move(handOver);
}

void Ad_Video::CompleteLoad() {
    loading = false;
    if (std::exchange(playOnLoad, false)) Show();
}

void Ad_Video::FailLoad(std::string_view complaint, const AdLoadError& error) {
    AbandonLoad();
    // A failure while offline is not logged.
    if (Device::IsOnline()) Trace::LogError_NoReport(std::string(complaint) + error.message);
}

sdk::AdRequest Ad_Video::BuildRequest(sdk::KeyValues mediationExtras) const {
    sdk::AdRequest request{.mediationExtras = std::move(mediationExtras)};
    // Asks the ad network for non-personalised ads.
    if (!consent) request.extras["npa"] = "1";
    return request;
}

void Ad_Video::HandTo(const HandOver& handOver, Action action) {
    if (handOver) {
        handOver(std::move(action));
    } else {
        action();
    }
}

}  // namespace corvel
