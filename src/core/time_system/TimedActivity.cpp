/*
 * Decides whether a daily grant is due by comparing the GMT date of the last grant, read through
 * the owner's getter, with the trusted now. A check stores its finding in `IsActivityAvalaible`
 * and raises the event only on the change to available; a grant clears the flag and writes the
 * time back through the setter. `SetUp` ties these together for the constructors that take its
 * options, and can repeat the check at each re-check of the clock.
 */
#include "core/time_system/TimedActivity.h"

#include <algorithm>
#include <utility>

#include "core/time_system/TimeSystem.h"

namespace corvel {

TimedActivity::TimedActivity(std::string resetTime, TimeGetter lastGivenGetter, TimeSetter lastGivenSetter)
    : default_resetTime(std::move(resetTime)),
      LastGiven_Getter(std::move(lastGivenGetter)),
      LastGiven_Setter(std::move(lastGivenSetter)) {}

TimedActivity::TimedActivity(std::string resetTime, TimeGetter lastGivenGetter, TimeSetter lastGivenSetter,
                             bool InitLastToNow, bool autoUpdate, const MissedCallback& resetedOnFirstCheck)
    : TimedActivity(std::move(resetTime), std::move(lastGivenGetter), std::move(lastGivenSetter)) {
    SetUp(InitLastToNow, autoUpdate, resetedOnFirstCheck);
}

TimedActivity::TimedActivity(TextGetter resetTimeGetter, TimeGetter lastGivenGetter, TimeSetter lastGivenSetter,
                             bool InitLastToNow, bool autoUpdate, const MissedCallback& resetedOnFirstCheck)
    : resetTime_Getter(std::move(resetTimeGetter)),
      LastGiven_Getter(std::move(lastGivenGetter)),
      LastGiven_Setter(std::move(lastGivenSetter)) {
    SetUp(InitLastToNow, autoUpdate, resetedOnFirstCheck);
}

TimeState TimedActivity::nowState() {
    return TimeSystem::CreateFakeGMTTime();
}

DateTime TimedActivity::todaysReset() const {
    // The result is compared with GMT. East of Greenwich the device's date runs ahead, and would put it a day late.
    return std::min(DateTime::Now().Date(), now().Date()) + ResetTimeOfDay();
}

TimedActivity::Availability TimedActivity::CheckActivityAvalability(bool avoidEvent) {
    const DateTime lastGiven = LastGivenActivityTime().GMTTime;
    // A derived activity sets itself up in its own constructor, so that this reaches its rule.
    const Availability found = AvailabilityAt(now(), lastGiven);  // NOLINT(clang-analyzer-optin.cplusplus.VirtualCall)
    // The flag is updated even when the event is held back, so a later check does not announce
    // that same availability.
    const bool wasAvailable = std::exchange(IsActivityAvalaible, found.available);
    if (found.available && !wasAvailable && !avoidEvent) OnActivityIsAvalaible.Raise(found.missed);
    return found;
}

void TimedActivity::UpdateLastGivenTime() {
    // Cleared so that the next turn counts as new and raises the event again.
    IsActivityAvalaible = false;
    SetLastGivenActivityTime(nowState());
}

TimeSpan TimedActivity::TimeUntilNextActivity() const {
    const DateTime grantDay = LastGivenActivityTime().GMTTime.Date();
    const DateTime time = now();
    // With a reset at 06:30 and a grant earlier today, 22:30 gives 8 hours, up to tomorrow's
    // reset. If the grant was on another day, today's reset counts, even if it has passed.
    return (grantDay == time.Date() ? grantDay.AddDays(1) + ResetTimeOfDay() : todaysReset()) - time;
}

void TimedActivity::AutoUpdate(const TimeState& /*time*/, TimeType /*type*/, bool /*wasOnlineCall*/) {
    CheckActivityAvalability(false);
}

void TimedActivity::SetUp(bool InitLastToNow, bool autoUpdate, const MissedCallback& resetedOnFirstCheck) {
    // Comes before the check, which would otherwise judge by the old grant.
    if (InitLastToNow) UpdateLastGivenTime();
    if (const Availability found = CheckActivityAvalability(true); found.available)
        Call(resetedOnFirstCheck, found.missed);
    if (autoUpdate) TimeSystem::OnAutoOnlineUpdate.Add(this, &TimedActivity::AutoUpdate);
}

TimedActivity::Availability TimedActivity::AvailabilityAt(DateTime time, DateTime lastGiven) const {
    // Counts calendar dates, not spans of 24 hours: from 23:50 to 00:10 is one day. With a reset
    // at 06:30, a grant on the 1st opens the next turn on the 2nd at 06:30. On the 3rd it is
    // available even at 02:00, and counts as missed.
    const int days = (time.Date() - lastGiven.Date()).Days();
    return {.available = days > 1 || (days == 1 && time >= todaysReset()), .missed = days > 1};
}

TimeSpan TimedActivity::ResetTimeOfDay() const {
    return TimeSpan::ParseTimeOfDay(resetTime_string()).value_or(TimeSpan());
}

}  // namespace corvel
