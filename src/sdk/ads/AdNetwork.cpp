/*
 * Stands in for the ad network's setup: each call is only recorded, and Initialize also reports
 * back when done.
 */
#include "sdk/ads/AdNetwork.h"

#include <utility>

#include "engine/device/Settings.h"
#include "sdk/Calls.h"
#include "sdk/ads/AdCourier.h"
#include "sdk/ads/KeyValuesForm.h"

namespace corvel::sdk {

void MediationAdapter::Initialize() const {
    Calls::Record("ads", "adapter_start", {{"adapter", number}});
}

void MediationAdapter::Set(std::string_view name, Json value) const {
    Calls::Record("ads", "adapter_set", {{"adapter", number}, {"name", name}, {"value", std::move(value)}});
}

void AdNetwork::Initialize(const Action& done) {
    Calls::Record("ads", "start");
    // The delay ends on the main thread, and Notify then queues `done` behind earlier
    // notifications. Even a delay of 0 never calls it from inside Initialize.
    AdCourier::After(Settings::Number("ads.start_seconds", 0), [done] { AdCourier::Notify(done); });
}

void AdNetwork::SetRequestConfiguration(const KeyValues& options) {
    Calls::Record("ads", "configure", {{"options", AsJson(options)}});
}

}  // namespace corvel::sdk
