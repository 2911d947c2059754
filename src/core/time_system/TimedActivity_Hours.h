/*
 * Replaces the base's calendar rule with one that counts hours from the last grant, while storage,
 * checks and the event stay with the base.
 */
#pragma once

#include <string>
#include <utility>

#include "core/time_system/TimedActivity.h"

namespace corvel {

/// An activity that becomes available a number of hours after its last grant.
class TimedActivity_Hours : public TimedActivity {
public:
    int hoursToReset;

    TimedActivity_Hours(int hoursToReset, std::string resetTime, TimeGetter lastGivenGetter, TimeSetter lastGivenSetter,
                        bool InitLastToNow, bool autoUpdate, const MissedCallback& resetedOnFirstCheck = nullptr)
        : TimedActivity(std::move(resetTime), std::move(lastGivenGetter), std::move(lastGivenSetter)),
          hoursToReset(hoursToReset) {
        // Runs once `hoursToReset` is set, since the first check already reads it.
        SetUp(InitLastToNow, autoUpdate, resetedOnFirstCheck);
    }

protected:
    Availability AvailabilityAt(DateTime time, DateTime lastGiven) const override {
        // With 8 hours, a grant at 20:00 is due at 04:00, whatever the reset time says.
        const DateTime due = lastGiven.AddHours(hoursToReset);
        return {.available = time >= due, .missed = time > due};
    }
};

}  // namespace corvel
