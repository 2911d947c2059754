#pragma once

#include <functional>
#include <string>

#include "core/time_system/TimeState.h"
#include "engine/base/Object.h"
#include "engine/base/Signal.h"

namespace corvel {

/// Something that can be granted once a day by the trusted clock: from the reset time of the GMT day after the last
/// grant on. The owner keeps the time of that grant. Availability changes only when it is checked.
class TimedActivity : public Object {
public:
    using TextGetter = std::function<std::string()>;
    using TimeGetter = std::function<TimeState()>;
    using TimeSetter = std::function<void(const TimeState&)>;
    using MissedCallback = std::function<void(bool missed)>;

    struct Availability {
        bool available = false;
        /// At least one whole turn has gone by unused.
        bool missed = false;

        bool operator==(const Availability&) const = default;
    };

    /// What the last check found.
    bool IsActivityAvalaible = false;
    /// Raised, with whether a turn was missed, when a check finds the activity newly available.
    Signal<bool> OnActivityIsAvalaible;

    /// Only stores its arguments. The reset time is a text such as "06:30"; one that does not read is midnight.
    TimedActivity(std::string resetTime, TimeGetter lastGivenGetter, TimeSetter lastGivenSetter);
    /// These two also make a first check, which raises no event but calls `resetedOnFirstCheck` if it finds the
    /// activity available. `InitLastToNow` counts it as granted just now; `autoUpdate` checks it at every re-check of
    /// the clock.
    TimedActivity(std::string resetTime, TimeGetter lastGivenGetter, TimeSetter lastGivenSetter, bool InitLastToNow,
                  bool autoUpdate, const MissedCallback& resetedOnFirstCheck = nullptr);
    TimedActivity(TextGetter resetTimeGetter, TimeGetter lastGivenGetter, TimeSetter lastGivenSetter,
                  bool InitLastToNow, bool autoUpdate, const MissedCallback& resetedOnFirstCheck = nullptr);
    TimedActivity(const TimedActivity&) = delete;
    TimedActivity& operator=(const TimedActivity&) = delete;

    /// The trusted now, in GMT and on all three clocks.
    static DateTime now() { return nowState().GMTTime; }
    static TimeState nowState();

    std::string resetTime_string() const { return resetTime_Getter ? resetTime_Getter() : default_resetTime; }
    DateTime todaysReset() const;

    TimeState LastGivenActivityTime() const { return LastGiven_Getter ? LastGiven_Getter() : TimeState(); }
    void SetLastGivenActivityTime(const TimeState& time) const { Call(LastGiven_Setter, time); }

    Availability CheckActivityAvalability(bool avoidEvent = false);
    /// To be called when the activity has just been granted.
    void UpdateLastGivenTime();
    /// By the once-a-day rule. Negative when the moment has passed.
    TimeSpan TimeUntilNextActivity() const;

    void AutoUpdate(const TimeState& time, TimeType type, bool wasOnlineCall);

protected:
    /// A subclass calls this from its own constructor, so that the first check goes by its rule.
    void SetUp(bool InitLastToNow, bool autoUpdate, const MissedCallback& resetedOnFirstCheck);

    /// The rule. Both times are GMT.
    virtual Availability AvailabilityAt(DateTime time, DateTime lastGiven) const;

private:
    TimeSpan ResetTimeOfDay() const;

    std::string default_resetTime = "00:00";
    TextGetter resetTime_Getter;
    TimeGetter LastGiven_Getter;
    TimeSetter LastGiven_Setter;
};

}  // namespace corvel
