#include "play/hints/RotatoryHintManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/remote_config/RemoteConfigManager.h"
#include "core/time_system/TimeSystem.h"
#include "core/util/Trace.h"
#include "game/profile/Profile.h"
#include "play/hints/UIHint.h"

namespace corvel {
namespace {

using Hours = std::int64_t;

/// Empty without settings. A remote update may replace it at any time.
std::vector<std::string> Rotation() {
    const auto settings = RemoteConfigManager::RotatorySettings();
    return settings ? settings->HintsRotation() : std::vector<std::string>();
}

Hours WindowLength() {
    return RemoteConfigManager::RotatorySettings()->HoursToRotate();
}

/// The extra second keeps a time that lies on the hour from falling just short of it.
Hours HoursBetween(DateTime from, DateTime to) {
    return static_cast<Hours>(std::floor((to.AddSeconds(1) - from).TotalHours()));
}

/// Moves `start` on by the whole steps that fit in `elapsed`.
DateTime LastStep(DateTime start, Hours elapsed, Hours step) {
    return start.AddHours(static_cast<double>(elapsed - elapsed % step));
}

}  // namespace

void RotatoryHintManager::Initialize() {
    if (Rotation().empty()) return;
    UpdateStartTime();

    timedActivity =
        std::make_unique<TimedActivity_Hours>(RemoteConfigManager::RotatorySettings()->HoursToRotate(), "00:00",
                                              RotatoryResetTime, SetRotatoryResetTime, false, true);
    timedActivity->OnActivityIsAvalaible.Add(activityAvalaible);
    // The window may have ended while the game was closed, for which the first check raises no event.
    if (timedActivity->IsActivityAvalaible) activityAvalaible(false);
    // The game does not wait for this module, so a level may be open already.
    UIHint::ForceUpdateAllInstance();
}

std::string RotatoryHintManager::GetCurrentRotateHint() {
    return timedActivity ? calculateCurrentHint(LastReset()) : "";
}

bool RotatoryHintManager::IsCurrentRotateHintAvalaible() {
    if (!timedActivity || Rotation().empty()) return false;
    const int limit = RemoteConfigManager::RotatorySettings()->AmountOfHintsPerRotation();
    return limit <= 0 || Profile::instance()->RotatoryHintsUsed < limit;
}

void RotatoryHintManager::RotatoryHintTaken() {
    ++Profile::instance()->RotatoryHintsUsed;
}

DateTime RotatoryHintManager::NextReset() {
    return LastReset().AddHours(static_cast<double>(WindowLength()));
}

void RotatoryHintManager::UpdateStartTime() {
    const DateTime origin(2020, 10, 11);
    const DateTime today = TimeSystem::CreateFakeGMTTime().GMTTime.Date();
    StartTime = LastStep(origin, HoursBetween(origin, today), std::ssize(Rotation()) * WindowLength());
}

std::string RotatoryHintManager::calculateCurrentHint(DateTime segmentStart) {
    const std::vector<std::string> rotation = Rotation();
    if (rotation.empty()) return "";
    const Hours intoRotation = HoursBetween(StartTime, segmentStart) % (std::ssize(rotation) * WindowLength());
    return rotation[std::max<Hours>(intoRotation / WindowLength(), 0)];
}

TimeState RotatoryHintManager::RotatoryResetTime() {
    const auto profile = Profile::instance();
    if (profile->RotatoryResetTime.GMTTime == DateTime())
        profile->RotatoryResetTime = {StartTime, StartTime, StartTime};
    return profile->RotatoryResetTime;
}

void RotatoryHintManager::SetRotatoryResetTime(const TimeState& time) {
    const DateTime start = LastStep(StartTime, HoursBetween(StartTime, time.GMTTime), WindowLength());
    Profile::instance()->RotatoryResetTime = {start, start, start};
}

void RotatoryHintManager::activityAvalaible(bool /*missed*/) {
    timedActivity->UpdateLastGivenTime();
    const auto profile = Profile::instance();
    profile->RotatoryCurrentHint = GetCurrentRotateHint();
    profile->RotatoryHintsUsed = 0;
    Trace::LogFormat("RotatoryHint CurrentSale: {}, Since: {} Until: {} (Now is: {} GMT)", profile->RotatoryCurrentHint,
                     LastReset().ToString(), NextReset().ToString(), TimedActivity::now().ToString());
    UIHint::ForceUpdateAllInstance();
}

RotatoryHintInitializer::RotatoryHintInitializer()
    : VortanInitializer({.vortanName = "RotatoryHint",
                         .scriptingSymbols = {"V_ROH"},
                         .dependencies = {"TimeSystem", "GameFlow: Data Load"}}) {}

void RotatoryHintInitializer::Initialize(const VortanInitParameters& parameters) {
    RotatoryHintManager::Initialize();
    Call(parameters.Callback);
}

}  // namespace corvel
