#pragma once

#include "platform/DateTime.h"

namespace corvel {

class Members;

/// How far a time can be trusted.
enum class TimeType {
    Offline = 0,  ///< It is the device's clock.
    Local = 1,    ///< Never reported.
    GMT = 2,      ///< It is the time server's answer, or the device's clock corrected by an earlier one.
};

/// One moment on three clocks, as features pass it around and keep it in the profile.
struct TimeState {
    DateTime GMTTime;
    DateTime LocalTime;
    /// The device's own clock.
    DateTime OfflineTime;

    TimeState() = default;
    TimeState(DateTime gmt, DateTime local, DateTime offline = DateTime::Now())
        : GMTTime(gmt), LocalTime(local), OfflineTime(offline) {}

    bool operator==(const TimeState&) const = default;

    /// Stores the three in their packed form.
    void Describe(Members& m);
};

}  // namespace corvel
