/*
 * Checks the calendar, the text forms and the packed 64-bit form of dates, and the reading of
 * times of day, against values worked out by hand. Conversions to and from local time depend on
 * the zone, so the tests that need one set it first, through DeviceClock or the TZ variable.
 */
#include <cstdlib>
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

#include "platform/DateTime.h"
#include "platform/DeviceClock.h"

namespace corvel {
namespace {

TEST(DateTime, CountsTicksFromYearOneAndKnowsTheCalendar) {
    // A tick is 100 ns, so a day has 864,000,000,000 of them, and 1970 begins 719,162 days after
    // the first day of year 1.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00");
    const DateTime leapDay = DateTime(2024, 2, 28, 23, 5, 9).AddHours(10);
    EXPECT_EQ(leapDay.ToString(), "29/02/2024 9:05:09");
    EXPECT_EQ(leapDay.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 12, 31, 23).DayOfYear(), 366);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, StopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime().AddDays(-2), DateTime());
    // So many hours do not fit in 64 bits of ticks, so the limit has to apply before any
    // conversion to an integer.
    EXPECT_EQ(DateTime(2024, 1, 1).AddHours(1e30).ToIso(), "9999-12-31T23:59:59");
    // Without the two top bits, which hold the kind, 2^62 - 1 ticks remain, still past the end of
    // year 9999.
    EXPECT_EQ(DateTime::FromBinary(std::numeric_limits<std::int64_t>::max()).Year(), 9999);
}

TEST(DateTime, PacksALocalTimeAsItsInstantAndOthersAsWritten) {
    DeviceClock::SetZone(TimeSpan::FromHours(2));
    const DateTime noon(2024, 3, 10, 12);
    const std::int64_t local = noon.WithKind(DateKind::Local).ToBinary();
    const std::int64_t utc = noon.WithKind(DateKind::Utc).ToBinary();
    // The top bit marks a local time, and the ticks are those of the UTC instant: noon at +2 is
    // stored as 10:00.
    EXPECT_EQ(local, std::numeric_limits<std::int64_t>::min() + noon.AddHours(-2).Ticks());
    EXPECT_EQ(utc, (std::int64_t{1} << 62) + noon.Ticks());
    EXPECT_EQ(noon.ToBinary(), noon.Ticks());

    DeviceClock::SetZone(TimeSpan::FromHours(-5));
    // The stored 10:00 UTC reads as 05:00 at -5, seven hours before the noon that was written.
    EXPECT_EQ(DateTime::FromBinary(local), noon.AddHours(-7));
    EXPECT_EQ(DateTime::FromBinary(local).Kind(), DateKind::Local);
    EXPECT_EQ(DateTime::FromBinary(utc).ToIso(), "2024-03-10T12:00:00Z");
}

TEST(DateTime, FollowsTheSystemsSummerTime) {
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    // The clocks went forward at 01:00 UTC on that day.
    for (const auto& [utcHour, localHour] : {std::pair{0, 1}, {1, 3}, {2, 4}}) {
        // 00:30 UTC is 01:30 at +1, and 01:30 UTC is already 03:30 at +2. Local 02:30 did not
        // exist on that day, so it is not among the cases.
        EXPECT_EQ(DateTime(2024, 3, 31, utcHour, 30).ToLocal(), DateTime(2024, 3, 31, localHour, 30));
        EXPECT_EQ(DateTime(2024, 3, 31, localHour, 30).ToUtc(), DateTime(2024, 3, 31, utcHour, 30));
    }
}

TEST(DateTime, ReadsOnlyTheExactHttpForm) {
    EXPECT_EQ(DateTime::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), DateTime(1994, 11, 6, 8, 49, 37));
    // Each text breaks one rule. 31 November would roll over to 1 December 1994, which was a
    // Thursday, so the weekday alone would not give it away.
    for (const char* text :
         {"", "Mon, 06 Nov 1994 08:49:37 GMT", "Sun, 6 Nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37 CET",
          "Sun, 06 Now 1994 08:49:37 GMT", "Sun, 06 Nov 1994 24:49:37 GMT", "Thu, 31 Nov 1994 08:49:37 GMT"}) {
        EXPECT_FALSE(DateTime::ParseHttpDate(text)) << text;
    }
}

TEST(TimeSpan, ReadsATimeOfDayAndSplitsIntoComponents) {
    // The parts are components, not totals: two days and 3:04:05 have 3 hours, not 51.
    const TimeSpan span = TimeSpan::FromDays(2) + TimeSpan::ParseTimeOfDay("3:04:05").value();
    EXPECT_EQ((std::array{span.Days(), span.Hours(), span.Minutes(), span.Seconds()}), (std::array{2, 3, 4, 5}));
    for (const char* text : {"", "12", "12:", "12:60", "-1:00", "1:2:3:4", "noon"})
        EXPECT_FALSE(TimeSpan::ParseTimeOfDay(text)) << text;
}

}  // namespace
}  // namespace corvel
