/*
 * Works out which kind of hint is on sale by counting hours from a fixed date, so the same
 * settings give the same kind at the same time. The profile keeps the window's start and the uses,
 * and timedActivity signals a new window, upon which the uses are cleared and the buttons
 * refreshed. Initialize fixes StartTime first, because the stored window and the index into the
 * rotation are both counted from it.
 */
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

/// The extra second keeps a time that lies on the hour from falling just short of it.
Hours HoursBetween(DateTime from, DateTime to) {
    return static_cast<Hours>(std::floor((to.AddSeconds(1) - from).TotalHours()));
}

/// Moves `start` on by the whole steps that fit in `elapsed`.
DateTime LastStep(DateTime start, Hours elapsed, Hours step) {
    // With 50 hours elapsed and a step of 24, the remainder is 2 and the result lies 48 hours
    // after `start`.
    return start.AddHours(static_cast<double>(elapsed - elapsed % step));
}

}  // namespace

void RotatoryHintManager::Initialize() {
    // An empty rotation would make the step in UpdateStartTime zero, and a remainder by zero is
    // undefined. Leaving here also keeps timedActivity null, which the queries read as no sale.
    if (numberOfHints() == 0) return;
    UpdateStartTime();

    // RotatoryResetTime falls back on StartTime, so StartTime has to be set before the activity is
    // given these two functions.
    timedActivity = std::make_unique<TimedActivity_Hours>(hoursToRotate(), "00:00", RotatoryResetTime,
                                                          SetRotatoryResetTime, false, true);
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
    // The number of hints is zero when there are no settings, so this test also guards the
    // dereference below.
    if (!timedActivity || numberOfHints() == 0) return false;
    const int limit = RemoteConfigManager::RotatorySettings()->AmountOfHintsPerRotation();
    // A limit of zero or less means no limit. With a limit of 2, the sale holds at 0 and 1 uses
    // and ends at 2.
    return limit <= 0 || Profile::instance()->RotatoryHintsUsed < limit;
}

void RotatoryHintManager::RotatoryHintTaken() {
    ++Profile::instance()->RotatoryHintsUsed;
}

DateTime RotatoryHintManager::NextReset() {
    return LastReset().AddHours(static_cast<double>(hoursToRotate()));
}

std::vector<std::string> RotatoryHintManager::hintsRotation() {
    const auto settings = RemoteConfigManager::RotatorySettings();
    return settings ? settings->HintsRotation() : std::vector<std::string>();
}

int RotatoryHintManager::hoursToRotate() {
    return RemoteConfigManager::RotatorySettings()->HoursToRotate();
}

void RotatoryHintManager::UpdateStartTime() {
    const DateTime origin(2020, 10, 11);
    const DateTime today = TimeSystem::CreateFakeGMTTime().GMTTime.Date();
    // The step is a whole rotation, so StartTime always falls on the first kind. Five kinds of 4
    // hours make 20; when today is 48 hours after the origin, the remainder is 8 and StartTime is
    // 40 hours after it.
    StartTime = LastStep(origin, HoursBetween(origin, today), numberOfHints() * hoursToRotate());
}

std::string RotatoryHintManager::calculateCurrentHint(DateTime segmentStart) {
    const std::vector<std::string> rotation = hintsRotation();
    if (rotation.empty()) return "";
    const Hours intoRotation = HoursBetween(StartTime, segmentStart) % (std::ssize(rotation) * hoursToRotate());
    // With three kinds of 4 hours, a window 20 hours after StartTime is 8 hours into the rotation
    // and gives index 2. A window stored before StartTime gives a negative number, which becomes
    // index 0.
    return rotation[std::max<Hours>(intoRotation / hoursToRotate(), 0)];
}

TimeState RotatoryHintManager::RotatoryResetTime() {
    const auto profile = Profile::instance();
    // A default time means that no window was ever stored. Reading then also writes to the
    // profile, starting from StartTime.
    if (profile->RotatoryResetTime.GMTTime == DateTime())
        profile->RotatoryResetTime = {StartTime, StartTime, StartTime};
    return profile->RotatoryResetTime;
}

void RotatoryHintManager::SetRotatoryResetTime(const TimeState& time) {
    const DateTime start = LastStep(StartTime, HoursBetween(StartTime, time.GMTTime), hoursToRotate());
    Profile::instance()->RotatoryResetTime = {start, start, start};
}

void RotatoryHintManager::activityAvalaible(bool /*missed*/) {
    // The hint and the log below are read from the stored window, so the given time is updated
    // before them.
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
    // Setup is synchronous, and this is reached also when an empty rotation ends it early.
    Call(parameters.Callback);
}

}  // namespace corvel
