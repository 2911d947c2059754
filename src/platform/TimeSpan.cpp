/*
 * Makes time spans from fractional counts of a unit, which FromUnits scales, bounds and rounds,
 * and from a written time of day, which is summed in whole ticks.
 */
#include "platform/TimeSpan.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Strings.h"

namespace corvel {
namespace {

TimeSpan FromUnits(double amount, std::int64_t ticksPerUnit) {
    constexpr double longest = 10'000 * 366.0 * TimeSpan::ticksPerDay;
    if (std::isnan(amount)) return {};
    // The bound, about 3.2e18 ticks, fits in 64 bits, so llround cannot overflow even for an
    // infinite amount.
    return TimeSpan::FromTicks(std::llround(std::clamp(amount * static_cast<double>(ticksPerUnit), -longest, longest)));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, ticksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, ticksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, ticksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, ticksPerDay);
}

std::optional<TimeSpan> TimeSpan::ParseTimeOfDay(std::string_view text) {
    constexpr std::array limits{24, 60, 60};
    const std::vector<std::string> fields = Split(Trim(text), ':');
    if (fields.size() < 2 || fields.size() > limits.size()) return std::nullopt;

    std::int64_t ticks = 0;
    std::int64_t unit = ticksPerDay;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::optional<int> value = ParseInt(fields[i]);
        // ParseInt would let a sign or white space around a field through, so only digits are
        // allowed.
        if (!value || *value >= limits[i] || fields[i].find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        // The unit shrinks from a day to an hour, a minute, a second: "1:30" gives 3.6e10 + 30 *
        // 6e8 = 5.4e10 ticks.
        unit /= limits[i];
        ticks += *value * unit;
    }
    return FromTicks(ticks);
}

}  // namespace corvel
