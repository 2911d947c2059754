#pragma once

#include <optional>

#include "platform/DateTime.h"

namespace corvel {

/// The source of `DateTime::Now()`. The true time is the system's, or a virtual one that moves only when told to; the
/// device's clock shows it with an error, as when a player has set the clock wrong.
class DeviceClock {
public:
    DeviceClock() = delete;

    /// What the device's clock shows.
    static DateTime UtcNow();
    /// What time it really is. Only for those who stand in for the world outside the device.
    static DateTime TrueUtcNow();

    /// Stops the true time at `utc`.
    static void UseVirtual(DateTime utc);
    static bool IsVirtual();
    /// Lets virtual time pass. Does nothing to the real clock.
    static void Advance(TimeSpan span);

    /// How far the device's clock is ahead of the true time.
    static void SetError(TimeSpan error);

    /// A fixed distance from UTC, or none for the system's zone with its summer time.
    static void SetZone(std::optional<TimeSpan> offset);
    /// Local time minus UTC at that instant.
    static TimeSpan ZoneOffsetAt(DateTime utc);
};

}  // namespace corvel
