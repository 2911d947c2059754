#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace corvel {

/// A length of time in ticks of 100 nanoseconds. It may be negative.
class TimeSpan {
public:
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    /// These round to the nearest tick, and stop at the length of the whole calendar.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    /// Reads "hours:minutes" or "hours:minutes:seconds" within one day.
    static std::optional<TimeSpan> ParseTimeOfDay(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks; }

    /// The whole days, and the hours (0-23), minutes and seconds (0-59) beyond them, each with the span's sign.
    constexpr int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }

    constexpr double TotalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    std::int64_t ticks = 0;
};

}  // namespace corvel
