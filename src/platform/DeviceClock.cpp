/*
 * Keeps the time settings of the whole process behind one mutex. True time is the virtual time if
 * set, otherwise the system's; the device's time adds the error to it. Zone offsets are separate
 * and change neither.
 */
#include "platform/DeviceClock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace corvel {
namespace {

// Reports are dated on whichever thread makes them.
std::mutex mutex;
std::optional<DateTime> virtualTime;
TimeSpan clockError;
std::optional<TimeSpan> fixedZone;

DateTime SystemTime() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    // The epoch is of kind UTC and addition keeps the kind, so the result is UTC too.
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan SystemZoneOffsetAt(DateTime utc) {
    const std::time_t instant = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::ticksPerSecond;
    std::tm local{};
    // `tm_gmtoff` counts seconds east of UTC and includes summer time. If the conversion fails,
    // the offset is zero.
    return ::localtime_r(&instant, &local) ? TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::ticksPerSecond)
                                           : TimeSpan();
}

}  // namespace

DateTime DeviceClock::UtcNow() {
    // This must come before the lock: TrueUtcNow takes the same mutex, which cannot be locked
    // twice by one thread.
    const DateTime now = TrueUtcNow();
    const std::scoped_lock lock(mutex);
    return now + clockError;
}

DateTime DeviceClock::TrueUtcNow() {
    const std::scoped_lock lock(mutex);
    return virtualTime ? *virtualTime : SystemTime();
}

void DeviceClock::UseVirtual(DateTime utc) {
    const std::scoped_lock lock(mutex);
    virtualTime = utc.WithKind(DateKind::Utc);
}

bool DeviceClock::IsVirtual() {
    const std::scoped_lock lock(mutex);
    return virtualTime.has_value();
}

void DeviceClock::Advance(TimeSpan span) {
    const std::scoped_lock lock(mutex);
    // The error stays out of the stored time, so advancing moves true and device time alike.
    if (virtualTime) virtualTime = *virtualTime + span;
}

void DeviceClock::SetError(TimeSpan error) {
    const std::scoped_lock lock(mutex);
    clockError = error;
}

void DeviceClock::SetZone(std::optional<TimeSpan> offset) {
    const std::scoped_lock lock(mutex);
    fixedZone = offset;
}

TimeSpan DeviceClock::ZoneOffsetAt(DateTime utc) {
    const std::scoped_lock lock(mutex);
    return fixedZone ? *fixedZone : SystemZoneOffsetAt(utc);
}

}  // namespace corvel
