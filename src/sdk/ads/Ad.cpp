/*
 * Plays an ad's loading without a network. Request records the call and answers after a delay,
 * Obstacle decides between success and error, and Load passes the answer to the listener through
 * AdCourier.
 */
#include "sdk/ads/Ad.h"

#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "sdk/Calls.h"
#include "sdk/ads/AdCourier.h"
#include "sdk/ads/HeaderBidder.h"
#include "sdk/ads/KeyValuesForm.h"

namespace corvel::sdk {
namespace {

std::string_view NameOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::RewardedInterstitial: return "rewarded_interstitial";
    }
    return "";
}

std::optional<AdLoadError> Obstacle() {
    // Being offline is tested first, so it is the error given when both apply.
    if (!Device::IsOnline()) return AdLoadError{{1, "The device is offline."}};
    if (!Settings::Flag("ads.fill", true)) return AdLoadError{{2, "There is no ad to show."}};
    return std::nullopt;
}

}  // namespace

void Ad::Load(const AdRequest& request) {
    Request(request, [this](const std::optional<AdLoadError>& error) {
        if (error) return AdCourier::Notify(listener.failedToLoad, *error);
        AdCourier::Notify(listener.loaded);
        // Runs after `loaded` has been queued, so whatever an override sends arrives behind it.
        OnFilled();
    });
}

void Ad::Request(const AdRequest& request, Outcome outcome) {
    Record("load", {{"extras", AsJson(request.extras)}, {"mediation", AsJson(request.mediationExtras)}});
    const bool hasBid = request.mediationExtras.contains(BidResponse::idKey);
    // The request is only borrowed, so what the answer needs of it is taken now. Obstacles are
    // looked for when the answer runs, so going offline during the wait makes the load fail.
    auto answer = [this, hasBid, outcome = std::move(outcome)] {
        const std::optional<AdLoadError> error = Obstacle();
        isLoaded = !error;
        adapterClassName = error ? "" : hasBid ? "BidderAdapter" : "PlaceholderAdapter";
        outcome(error);
    };
    AdCourier::After(Settings::Number("ads.load_seconds", 0.25F), Bind(this, std::move(answer)));
}

void Ad::ReportRevenue() const {
    // Micros are millionths: 200 is 0.0002 USD and 5000 is 0.005.
    const int micros = format == AdFormat::Banner ? 200 : 5000;
    AdCourier::Notify(listener.paid, AdPaidValue{.micros = micros, .currencyCode = "USD", .precision = 1});
}

void Ad::Record(std::string_view call, Json::Object details) const {
    details.insert(details.begin(), {{"format", NameOf(format)}, {"unit", unitId}});
    Calls::Record("ads", call, std::move(details));
}

}  // namespace corvel::sdk
