#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/time_system/TimedActivity.h"
#include "core/util/Singleton.h"
#include "rewards/daily_gift/DailyGift.h"

namespace corvel {

/// One gift for each day of the trusted clock, from a schedule that a missed day sends back to its start. Days count
/// from 0, and the next one is kept in the profile.
class DailyGiftManager_Template : public SingletonNonPersistant<DailyGiftManager_Template> {
public:
    /// With whether a day was missed.
    Signal<bool> OnDailyGiftReady;
    Signal<const DailyGift&> OnGiftRecieved;

    /// One reward text a day, separated by commas.
    virtual std::string DailyGifts_Serialized() const = 0;
    virtual bool StartsReclamaible() const = 0;
    /// Otherwise the last day repeats.
    virtual bool ResetsOnFinish() const = 0;

    /// The only moment at which a missed day is looked for.
    virtual void Initialize();
    virtual void DoSchedule();
    /// Never empty: an empty text is one day without rewards.
    const std::vector<DailyGift>& DailyGiftScheduleList();

    /// As of the clock's last re-check.
    bool isGiftReady() { return Activity().IsActivityAvalaible; }
    TimeSpan TimeToNextGift() { return Activity().TimeUntilNextActivity(); }
    /// At or past the end of the schedule while its last day repeats.
    static int NextGiftIndex();
    const DailyGift& NextGift();
    static TimeState LastGivenDailyGift();
    static void SetLastGivenDailyGift(const TimeState& time);

    /// Pays the next gift, ready or not, and moves on by a day.
    DailyGift GivePlayerDailyGift(bool AnimateParticles);
    /// The same without any screen, and the first day always follows the last.
    void GivePlayerDailyGift_fromMarket(Vec2 start);
    void UpdateLastGivenTime() { Activity().UpdateLastGivenTime(); }
    void Launch_OnGiftRecievedEvent(const DailyGift& gift) { OnGiftRecieved.Raise(gift); }
    static void FireActiveDailyGift(bool active);

    static TimeSpan SecondsToTimeSpan(int seconds) { return TimeSpan::FromSeconds(seconds); }
    static DateTime ClampToDays(DateTime time) { return time.Date(); }

protected:
    /// By default unseen.
    virtual void Pay(const DailyGift& gift);

private:
    TimedActivity& Activity();
    static void SetNextGiftIndex(int index);
    int DayToGive();
    void FinishClaim(const DailyGift& gift, bool startsOver);

    std::optional<TimedActivity> activity;
    std::vector<DailyGift> schedule;
};

}  // namespace corvel
