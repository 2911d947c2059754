/*
 * Keeps static offsets between the device's clock and the server's last answer, and derives the
 * current time from them. A forced query, or one made before the server has answered, runs as a
 * task that polls the request, then either stores new offsets or hands back the plain device time.
 * Two more tasks, started by `Initialize`, step frame by frame to raise the tick and to schedule
 * re-checks. Re-checks from the schedule, from resuming and from the loading screen all end in
 * `OnAutoOnlineUpdate`, and the schedule listens to that signal to reset its own counters.
 */
#include "core/time_system/TimeSystem.h"

#include <optional>
#include <string_view>
#include <utility>

#include "core/bootstrap/GameFlowLink.h"
#include "core/bootstrap/LoadingStarters.h"
#include "core/util/Trace.h"
#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "sdk/time_source/TimeRequest.h"

namespace corvel {
namespace {

TimeSpan LengthOf(TimeSystemUpdatePeriodEnum period) {
    switch (period) {
        case TimeSystemUpdatePeriodEnum::EveryFrame: return {};
        case TimeSystemUpdatePeriodEnum::EveryMinute: return TimeSpan::FromMinutes(1);
        case TimeSystemUpdatePeriodEnum::EveryHour: return TimeSpan::FromHours(1);
        default: return TimeSpan::FromSeconds(1);
    }
}

void AnswerOffline(const TimeSystem::TimeCallback& callback) {
    const DateTime now = DateTime::Now();
    Call(callback, TimeState(now, now, now), TimeType::Offline);
}

/// The word that a warning gives for a request that is over, or empty when the request brought a date header.
std::string_view ErrorOf(const sdk::TimeRequest& request, bool timedOut) {
    // The order matters: failure and time-out are ruled out before the header is read, so a
    // missing date is reported only for a request that finished.
    if (!request.WasSent()) return "Send Web Request";
    if (request.HasFailed()) return "network";
    if (timedOut) return "timeout";
    return request.DateHeader().empty() ? "date_extraction" : "";
}

void LogUpdate(std::string_view occasion, TimeType type, std::string_view how) {
    Trace::LogFormat("({0}) Online Time Updated! {1} was {2}", occasion, type == TimeType::GMT ? "GMT" : "Offline",
                     how);
}

}  // namespace

TimeState TimeSystem::CreateFakeGMTTime(TimeSpan otherOffset) {
    // The device's clock is read once, so the three times differ by exactly the stored offsets.
    const DateTime device = DateTime::Now() + otherOffset;
    return {device + gmtOffset, device + localOffset, device};
}

void TimeSystem::GetOnlineTime(TimeCallback callback, bool ForceUpdate) {
    const Ref<TimeSystem> system = i();
    if (onlineOffsetsUpdated && !ForceUpdate) {
        Call(callback, CreateFakeGMTTime(), TimeType::GMT);
    } else if (system && Device::IsOnline()) {
        system->Start(system->QueryOnlineTime(std::move(callback)));
    } else {
        AnswerOffline(callback);
    }
}

DateTime TimeSystem::ClampDateTimeTo(DateTime convert, TimeSystemUpdatePeriodEnum period) {
    const std::int64_t length = LengthOf(period).Ticks();
    if (length == 0) return convert;
    // Takes off the remainder but gives back its part below a millisecond. By the minute,
    // 12:34:56.7891234 loses 56.789 seconds and becomes 12:34:00.0001234.
    return convert - TimeSpan::FromTicks(convert.Ticks() % length - convert.Ticks() % TimeSpan::ticksPerMillisecond);
}

bool TimeSystem::inGame() {
    return GameFlowLink::Current().IsGameScene();
}

void TimeSystem::Initialize(const TimeSystemSettings& mySettings) {
    // The flag is static and outlives an instance, so a new one has to clear it.
    onlineOffsetsUpdated = false;
    settings = mySettings;
    // Must come before the updater starts, because `IsTickDue` measures from it.
    LastTickTime = ClampDateTimeTo(DateTime::Now(), UpdatePeriod());
    Start(Updater());
    GetOnlineTime([](const TimeState&, TimeType type) { LogUpdate("Init", type, "online time"); }, true);
    if (settings.SecondsBetweenAutoCheck >= 1) Start(AutoChecker());
    LoadingStarters::WaitForOthers_AddStarter(Bind(this, &TimeSystem::LoadingScreenAutoChecker));
}

TaskHandle TimeSystem::WaitFor(float time, Action action) {
    return After(Seconds(time), std::move(action));
}

void TimeSystem::DoUpdateNow(bool online) {
    const auto announce = [this, online](const TimeState& time, TimeType type) {
        // The wait for the next automatic re-check starts at the answer, not at the request.
        autoCounter = 0;
        // This may run inside the re-check task, which has to outlive a listener's failure.
        Contained("TimeSystem.OnAutoOnlineUpdate", [&] { OnAutoOnlineUpdate.Raise(time, type, online); });
    };
    GetOnlineTime(Bind(this, announce), online);
}

void TimeSystem::OnPause(bool paused) {
    if (paused) return;
    const auto announce = [](const TimeState& time, TimeType type) {
        LogUpdate("AppFocus", type, "online time");
        OnAutoOnlineUpdate.Raise(time, type, true);
    };
    // Forced, because offsets measured before the pause are wrong if the device's clock was
    // changed meanwhile.
    GetOnlineTime(announce, true);
}

void TimeSystem::UpdateTimeSpanOffsets(DateTime gmt, DateTime local) {
    const DateTime device = DateTime::Now();
    onlineOffsetsUpdated = true;
    // If the server says 12:00 while the device shows 15:10, the offset is -3:10, and a later
    // device time of 15:20 reads as 12:10 GMT.
    gmtOffset = gmt - device;
    localOffset = local - device;
}

Task TimeSystem::QueryOnlineTime(TimeCallback callback) {
    sdk::TimeRequest request;
    float waited = 0;
    // Polls once a frame. When the limit is passed the loop ends without another poll, so `waited`
    // above the limit means a time-out.
    while (waited <= settings.OnlineTime_TimeOut && !request.Poll()) {
        waited += Time::Delta();
        co_await NextFrame();
    }

    const std::string_view error = ErrorOf(request, waited > settings.OnlineTime_TimeOut);
    // A header that is there but cannot be parsed leaves both `error` and `gmt` empty, which the
    // warning below reports as date_format.
    const std::optional<DateTime> gmt = error.empty() ? DateTime::ParseHttpDate(request.DateHeader()) : std::nullopt;
    if (gmt) {
        UpdateTimeSpanOffsets(*gmt, gmt->ToLocal());
        Call(callback, TimeState(*gmt, gmt->ToLocal()), TimeType::GMT);
    } else {
        Trace::LogWarningFormat(
            "TimeSystem: Warning when reaching Online Time, device might be offline, using local time. ERROR => {0}",
            error.empty() ? "date_format" : error);
        AnswerOffline(callback);
    }
}

Task TimeSystem::Updater() {
    while (true) {
        co_await NextFrame();
        if (!IsTickDue()) continue;
        // Taken from the clock rather than by adding a period, so a long stall gives one late tick
        // and not a burst of them.
        LastTickTime = ClampDateTimeTo(DateTime::Now(), UpdatePeriod());
        // One listener's failure must not stop every countdown for the rest of the run.
        Contained("TimeSystem.OnTimerUpdate", [] { OnTimerUpdate.Raise(LastTickTime); });
    }
}

bool TimeSystem::IsTickDue() const {
    const TimeSpan sinceTick = DateTime::Now() - LastTickTime;
    // Without this, setting the device's clock back would silence the tick until the clock had
    // caught up with the last one.
    const bool clockWentBack = sinceTick < TimeSpan();
    return clockWentBack || sinceTick >= LengthOf(UpdatePeriod());
}

Task TimeSystem::AutoChecker() {
    OnAutoOnlineUpdate.AddUnique(this, &TimeSystem::AutoCheckAutoUpdateListener);
    while (true) {
        // Read anew each frame, so a change of scene counts at once: 12 seconds into a 30-second
        // wait, entering a level with an interval of 5 makes a re-check due.
        const int interval = inGame() ? settings.SecondsBetweenAutoCheck_inGame : settings.SecondsBetweenAutoCheck;
        if (!autoCheckInProgress && autoCounter >= static_cast<float>(interval)) {
            const int onlineEvery =
                inGame() ? settings.AutoChecksBetweenOnlineTime_inGame : settings.AutoChecksBetweenOnlineTime;
            ++onlineCheckCounter;
            // Set before the call, because the answer can come before `DoUpdateNow` returns. Set
            // afterwards, it would undo the listener's reset and block all later re-checks.
            autoCheckInProgress = true;
            autoCounter = 0;
            // With a setting of 5, four re-checks pass `false` and the fifth passes `true`, after
            // which the listener sets the count back to 0.
            DoUpdateNow(onlineEvery >= 1 && onlineCheckCounter >= onlineEvery);
        }
        autoCounter += Time::Delta();
        co_await NextFrame();
    }
}

// Hears re-checks from every source, so one made on resuming or at a loading screen also postpones
// the next automatic one.
void TimeSystem::AutoCheckAutoUpdateListener(const TimeState& /*time*/, TimeType /*type*/, bool wasOnlineCall) {
    if (wasOnlineCall) onlineCheckCounter = 0;
    autoCounter = 0;
    autoCheckInProgress = false;
}

void TimeSystem::LoadingScreenAutoChecker() const {
    // Counts this re-check as the next in line without storing it: with a setting of 5, a count of
    // 4 goes online, while a count of 3 does not and stays 3.
    const bool online = onlineCheckCounter + 1 >= settings.AutoChecksBetweenOnlineTime;
    const auto announce = [online](const TimeState& time, TimeType type) {
        LogUpdate("LoadingScreen", type, online ? "online try" : "not online try");
        // Comes before the listeners, so that the loading screen does not wait on them.
        Call(LoadingStarters::WaitForOthers_Finisher);
        OnAutoOnlineUpdate.Raise(time, type, online);
    };
    GetOnlineTime(announce, online);
}

}  // namespace corvel
