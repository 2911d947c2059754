/*
 * Keeps the kit's start in the call record, while activations and app events go to the report
 * file. Events are written whether or not initialization has succeeded.
 */
#include "sdk/social/SocialNetwork.h"

#include "engine/device/Settings.h"
#include "sdk/Calls.h"
#include "sdk/ReportFile.h"

namespace corvel::sdk {

void SocialNetwork::Initialize(const Action& done) {
    Calls::Record("social", "initialize");
    initialized = Settings::Flag("social.available", true);
    // After a refusal `done` is dropped, so the caller gets no sign of failure here.
    if (initialized) corvel::Call(done);
}

void SocialNetwork::ActivateApp() {
    ReportFile::Add("social", "activate", {});
}

void SocialNetwork::LogAppEvent(std::string_view name, float valueToSum, Json::Object parameters) {
    ReportFile::Add("social", "event", {{"name", name}, {"value", valueToSum}, {"parameters", std::move(parameters)}});
}

}  // namespace corvel::sdk
