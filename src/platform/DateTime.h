#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/TimeSpan.h"

namespace corvel {

enum class DateKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A reading of a clock, in ticks of 100 nanoseconds since the start of 1 January of year 1, and which clock it was.
/// Comparison and subtraction look at the ticks alone. Arithmetic stops at the ends of the years 1 to 9999.
class DateTime {
public:
    /// The earliest date there is.
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateKind kind = DateKind::Unspecified);

    static DateTime FromTicks(std::int64_t ticks, DateKind kind = DateKind::Unspecified);
    static DateTime UnixEpoch();

    /// The device's clock, which the player can change.
    static DateTime Now();
    static DateTime UtcNow();

    /// The form in saved records: ticks in bits 0 to 61 and the kind above them. A local time is stored as its UTC
    /// instant and comes back in the zone of the device that reads it.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t packed);

    /// Reads exactly the form "Sun, 06 Nov 1994 08:49:37 GMT", as written and of no kind.
    static std::optional<DateTime> ParseHttpDate(std::string_view text);
    std::string ToHttpDate() const;
    /// Reads "2025-03-10", optionally followed by "T" or a space and "14:30" or "14:30:00". A final "Z" makes it UTC.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// "2025-03-10T14:30:00", with a "Z" if it is UTC.
    std::string ToIso() const;
    /// "10/03/2025 9:30:00".
    std::string ToString() const;

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateKind Kind() const { return kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    /// From 1 to 366.
    int DayOfYear() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::ticksPerDay); }

    /// Both convert through the device's zone, and take a date of no kind to be of the other kind.
    DateTime ToLocal() const;
    DateTime ToUtc() const;
    DateTime WithKind(DateKind newKind) const { return FromTicks(ticks, newKind); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    DateKind kind = DateKind::Unspecified;
};

}  // namespace corvel
