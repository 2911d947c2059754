#pragma once

#include <functional>

#include "core/time_system/TimeState.h"
#include "core/time_system/TimeSystemSettings.h"
#include "core/util/Singleton.h"
#include "engine/base/Signal.h"

namespace corvel {

/// The trusted clock: the device's clock, corrected by its distance from the time server's last answer, so that a
/// player gains nothing by setting it. It also gives the tick that countdowns refresh on.
class TimeSystem : public SingletonNonPersistant<TimeSystem> {
public:
    using TimeCallback = std::function<void(const TimeState&, TimeType)>;

    static constexpr const char* prefsPathFromResources = "TimeSystemSettings";

    /// The tick, once a second unless the settings say otherwise. It passes `LastTickTime`.
    static inline Signal<DateTime> OnTimerUpdate;
    /// The device's time, not the trusted one, cut to the tick's period.
    static inline DateTime LastTickTime;
    /// Raised after every re-check, with whether it was meant to ask the server. They come at intervals, at each
    /// loading screen, and when the game resumes.
    static inline Signal<const TimeState&, TimeType, bool> OnAutoOnlineUpdate;

    /// The trusted now, moved by `otherOffset`. Until the server has answered it is the device's clock.
    static TimeState CreateFakeGMTTime(TimeSpan otherOffset = {});
    static TimeSpan GMTOffset() { return gmtOffset; }
    static TimeSpan LocalOffset() { return localOffset; }

    /// Asks the server if forced to, or if it has never answered. The callback runs once: before this returns, or at
    /// the latest after the time-out.
    static void GetOnlineTime(TimeCallback callback, bool ForceUpdate = false);

    /// Cuts a time to the period. What is finer than a millisecond remains.
    static DateTime ClampDateTimeTo(DateTime convert, TimeSystemUpdatePeriodEnum period);
    static bool inGame();

    void Initialize(const TimeSystemSettings& mySettings);
    TimeSystemUpdatePeriodEnum UpdatePeriod() const { return settings.TimerUpdate; }

    /// Runs `action` after `time` seconds of scaled time, whatever becomes of the caller or its scene.
    TaskHandle WaitFor(float time, Action action);
    /// One re-check.
    void DoUpdateNow(bool online);

protected:
    void OnPause(bool paused) override;

private:
    static void UpdateTimeSpanOffsets(DateTime gmt, DateTime local);
    Task QueryOnlineTime(TimeCallback callback);

    Task Updater();
    bool IsTickDue() const;

    Task AutoChecker();
    void AutoCheckAutoUpdateListener(const TimeState& time, TimeType type, bool wasOnlineCall);
    void LoadingScreenAutoChecker() const;

    static inline bool onlineOffsetsUpdated = false;
    static inline TimeSpan gmtOffset;
    static inline TimeSpan localOffset;

    TimeSystemSettings settings;
    /// Re-checks since the last one that asked the server, and seconds since the last of any kind.
    int onlineCheckCounter = 0;
    float autoCounter = 0;
    bool autoCheckInProgress = false;
};

}  // namespace corvel
