/*
 * Turns tick counts into calendar fields, text and a packed integer, and back again. Parsing and
 * construction check the date in Midnight and add a time of day; in the other direction
 * CalendarDay divides the ticks into days and leaves the calendar to std::chrono. Sums and changes
 * of kind end in FromTicks, whose clamp keeps the ticks from 0 to maxTicks. The present time and
 * the zone's offset come from DeviceClock, so a virtual clock or a fixed zone there reaches Now,
 * ToLocal, ToUtc and the packed form of local times.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/DeviceClock.h"
#include "platform/Strings.h"

namespace corvel {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days endDay = chrono::year(10'000) / 1 / 1;
// The last tick of the year 9999, about 3.16e18. It lies below 2^62, which leaves the two top bits
// free for the kind in ToBinary.
constexpr std::int64_t maxTicks = (endDay - firstDay).count() * TimeSpan::ticksPerDay - 1;
constexpr int kindShift = 62;

constexpr std::array<std::string_view, 7> dayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> monthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Ticks are never negative, so the division rounds down to the day that contains the time.
chrono::year_month_day CalendarDay(DateTime time) {
    return firstDay + chrono::days(time.Ticks() / TimeSpan::ticksPerDay);
}

std::optional<DateTime> Midnight(int year, int month, int day) {
    // The limits are tested first because chrono's month and day hold only small numbers, and its
    // years go on past 9999. What passes may still be no date, such as 30 February, which `ok`
    // turns away.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    return DateTime::FromTicks((chrono::sys_days(date) - firstDay).count() * TimeSpan::ticksPerDay);
}

/// What is no number gives 0, which no field of a date may be.
int Field(std::string_view text) {
    return ParseInt(text).value_or(0);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind) : kind(kind) {
    const std::optional<DateTime> date = Midnight(year, month, day);
    if (!date || std::min({hour, minute, second}) < 0 || hour > 23 || std::max(minute, second) > 59) {
        throw std::out_of_range("no such date or time");
    }
    ticks = date->ticks + ((hour * 60 + minute) * 60 + second) * TimeSpan::ticksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateKind kind) {
    DateTime time;
    // Out-of-range counts stop at the nearest end: -5 becomes 0, the start of year 1.
    time.ticks = std::clamp<std::int64_t>(ticks, 0, maxTicks);
    time.kind = kind;
    return time;
}

DateTime DateTime::UnixEpoch() {
    return {1970, 1, 1, 0, 0, 0, DateKind::Utc};
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    return DeviceClock::UtcNow();
}

std::int64_t DateTime::ToBinary() const {
    // The kind lands in bits 62 and 63, so UTC sets bit 62 and a local time sets the sign bit.
    // FromBinary relies on that to recognise local times by a negative number.
    const std::uint64_t stored = kind == DateKind::Local ? ToUtc().ticks : ticks;
    return static_cast<std::int64_t>(stored | static_cast<std::uint64_t>(kind) << kindShift);
}

DateTime DateTime::FromBinary(std::int64_t packed) {
    const std::int64_t stored = packed & ((std::int64_t{1} << kindShift) - 1);
    const bool local = packed < 0;
    // The stored ticks of a local time are UTC but carry no kind here, which ToLocal reads as UTC.
    // For the rest, the shift leaves 0 or 1, the values of Unspecified and Utc.
    return local ? FromTicks(stored).ToLocal() : FromTicks(stored, static_cast<DateKind>(packed >> kindShift));
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
    const std::vector<std::string> words = Split(text, ' ');
    if (words.size() != 6) return std::nullopt;
    // An unknown month name is found at the end, index 12, and so becomes month 13, which Midnight
    // refuses.
    const auto month = static_cast<int>(std::ranges::find(monthNames, words[2]) - monthNames.begin()) + 1;
    const std::optional<DateTime> date = Midnight(Field(words[3]), month, Field(words[1]));
    const std::optional<TimeSpan> time = TimeSpan::ParseTimeOfDay(words[4]);
    // Writing it out again checks all the rest: the weekday, the widths and the zone.
    if (!date || !time || (*date + *time).ToHttpDate() != text) return std::nullopt;
    return *date + *time;
}

std::string DateTime::ToHttpDate() const {
    // The weekday encoding counts from Sunday as 0, the order of `dayNames`. The fields are
    // written as they stand, whatever the kind, so a local time must go through ToUtc first.
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT",
                       dayNames[chrono::weekday(CalendarDay(*this)).c_encoding()], Day(), monthNames[Month() - 1],
                       Year(), Hour(), Minute(), Second());
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    const bool utc = text.ends_with('Z');
    // The "Z" goes first so that it does not cling to the last field, even when there is no time:
    // "2025-03-10Z" is midnight UTC.
    if (utc) text.remove_suffix(1);

    const std::size_t dateEnd = text.find_first_of("T ");
    const std::vector<std::string> fields = Split(text.substr(0, dateEnd), '-');
    if (fields.size() != 3) return std::nullopt;
    const std::optional<DateTime> date = Midnight(Field(fields[0]), Field(fields[1]), Field(fields[2]));
    const std::optional<TimeSpan> time =
        dateEnd == text.npos ? TimeSpan() : TimeSpan::ParseTimeOfDay(text.substr(dateEnd + 1));
    if (!date || !time) return std::nullopt;
    return (*date + *time).WithKind(utc ? DateKind::Utc : DateKind::Unspecified);
}

std::string DateTime::ToIso() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", Year(), Month(), Day(), Hour(), Minute(), Second(),
                       kind == DateKind::Utc ? "Z" : "");
}

std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {}:{:02}:{:02}", Day(), Month(), Year(), Hour(), Minute(), Second());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

int DateTime::DayOfYear() const {
    // 1 January lies 0 days after itself, hence the 1 added.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::ToLocal() const {
    if (kind == DateKind::Local) return *this;
    return (*this + DeviceClock::ZoneOffsetAt(*this)).WithKind(DateKind::Local);
}

DateTime DateTime::ToUtc() const {
    if (kind == DateKind::Utc) return *this;
    // The offset belongs to the instant that is being looked for. Near a change of summer time the first guess may
    // fall on the wrong side of it, but comes close enough for the second to be right.
    const DateTime guess = *this - DeviceClock::ZoneOffsetAt(*this);
    // Say the offset goes from +1 to +2 hours at 01:00 UTC. A local 01:30 on that day, looked up
    // as if it were UTC, gets +2 and a guess of 23:30 the day before; the offset there is +1,
    // which gives the right 00:30.
    return (*this - DeviceClock::ZoneOffsetAt(guess)).WithKind(DateKind::Utc);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Capping the span keeps the sum below 2^63, as neither term exceeds maxTicks. A very negative
    // span needs no such cap, since ticks start at 0.
    return FromTicks(ticks + std::min(span.Ticks(), maxTicks), kind);
}

}  // namespace corvel
