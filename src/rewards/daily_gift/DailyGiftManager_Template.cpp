/*
 * Keeps the schedule of gifts and carries out claims. The schedule is parsed from text and held
 * here, the next index and the last claim live in the profile, and a TimedActivity made on first
 * use tells whether a gift is ready. Both ways of claiming take the next gift, pay it and pass
 * through FinishClaim, which moves the index and stamps the time.
 */
#include "rewards/daily_gift/DailyGiftManager_Template.h"

#include <algorithm>

#include "game/currency/CurrencyUI_ManagedOverflow.h"
#include "game/profile/Profile.h"
#include "platform/Strings.h"

namespace corvel {
namespace {

constexpr const char* resetTime = "00:00";

}  // namespace

void DailyGiftManager_Template::Initialize() {
    Activity().OnActivityIsAvalaible.Add(this, [this](bool missed) { OnDailyGiftReady.Raise(missed); });
    DoSchedule();
    // Dates are compared, not hours. A claim late on the 1st and a start early on the 2nd differ
    // by 1 and keep the index, while a start on the 3rd gives 2 and goes back to day 0.
    const TimeSpan sinceLastClaim = ClampToDays(DateTime::UtcNow()) - ClampToDays(LastGivenDailyGift().GMTTime);
    if (sinceLastClaim.Days() > 1) SetNextGiftIndex(0);
}

TimedActivity& DailyGiftManager_Template::Activity() {
    if (!activity) {
        const auto profile = Profile::instance();
        // Read once, when the activity is made, so a later change of the setting does not alter
        // it.
        const bool countsAsClaimed = profile && profile->NewProfile && !StartsReclamaible();
        activity.emplace(std::string(resetTime), LastGivenDailyGift, SetLastGivenDailyGift, countsAsClaimed, true);
    }
    return *activity;
}

void DailyGiftManager_Template::DoSchedule() {
    schedule.clear();
    for (const std::string& day : Split(DailyGifts_Serialized(), ',')) schedule.emplace_back(day);
}

const std::vector<DailyGift>& DailyGiftManager_Template::DailyGiftScheduleList() {
    if (schedule.empty()) DoSchedule();
    return schedule;
}

int DailyGiftManager_Template::NextGiftIndex() {
    const auto profile = Profile::instance();
    return profile ? std::max(profile->NextGiftIndex(), 0) : 0;
}

void DailyGiftManager_Template::SetNextGiftIndex(int index) {
    if (const auto profile = Profile::instance()) profile->SetNextGiftIndex(index);
}

int DailyGiftManager_Template::DayToGive() {
    // The stored index may lie past the end: with 7 days and an index of 7, min(7, 6) gives the
    // last day again.
    return std::min(NextGiftIndex(), static_cast<int>(DailyGiftScheduleList().size()) - 1);
}

const DailyGift& DailyGiftManager_Template::NextGift() {
    return DailyGiftScheduleList()[static_cast<size_t>(DayToGive())];
}

TimeState DailyGiftManager_Template::LastGivenDailyGift() {
    const auto profile = Profile::instance();
    return profile ? profile->LastGivenGiftTime() : TimeState();
}

void DailyGiftManager_Template::SetLastGivenDailyGift(const TimeState& time) {
    if (const auto profile = Profile::instance()) profile->SetLastGivenGiftTime(time);
}

DailyGift DailyGiftManager_Template::GivePlayerDailyGift(bool /*AnimateParticles*/) {
    // A copy, because NextGift refers into the schedule, and a DoSchedule during the claim would
    // leave a reference dangling.
    DailyGift gift = NextGift();
    Pay(gift);
    FinishClaim(gift, ResetsOnFinish());
    return gift;
}

void DailyGiftManager_Template::GivePlayerDailyGift_fromMarket(Vec2 /*start*/) {
    const DailyGift gift = NextGift();
    DailyGiftManager_Template::Pay(gift);
    FinishClaim(gift, true);

    GEvent_Day_DailyGiftRecieved received;
    received.Description = "DailyGift: Gift was given to the player";
    received.Gift = gift;
    received.index = NextGiftIndex();
    received.FireEvent();
}

void DailyGiftManager_Template::Pay(const DailyGift& gift) {
    RewardData::GiveRewardsToPlayer(gift.Rewards, false);
}

void DailyGiftManager_Template::FinishClaim(const DailyGift& gift, bool startsOver) {
    // Counts from the clamped day, so a repeating last day does not push the index ever higher.
    // With 7 days, an index of 6 or 7 gives 7, which is stored as it is or, when starting over, as
    // 0.
    const int next = DayToGive() + 1;
    SetNextGiftIndex(startsOver && next == std::ssize(schedule) ? 0 : next);
    UpdateLastGivenTime();
    // Told after the index and the time are stored, so listeners that ask the manager see the
    // state after the claim.
    Launch_OnGiftRecievedEvent(gift);
    FireActiveDailyGift(false);
}

void DailyGiftManager_Template::FireActiveDailyGift(bool active) {
    GEvent_IAPS_DailyGift alert;
    alert.Description = "Activamos el daily gift";
    alert.active = active;
    alert.FireEvent();
}

}  // namespace corvel
