/*
 * Keeps the player's step on a schedule of rewards, moving it forward as rewards are given and
 * back to zero after too long an absence. The schedule comes from the remote settings, while the
 * step, the one before it, the boost's end and the time of leaving live in the profile. Without a
 * profile, readings fall back to defaults and writes do nothing. Initialize must build the
 * schedule before anything is measured against its last index.
 */
#include "rewards/streak/StreakManager.h"

#include <algorithm>

#include "core/remote_config/RemoteConfigManager.h"
#include "core/time_system/TimeSystem.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "platform/Strings.h"

namespace corvel {

void StreakManager::Initialize(Action callback) {
    DoStreakList();
    FixAfterUpdate();
    streakCompletedPopupShowCounter = 0;
    TimeSystem::GetOnlineTime(Bind(this, [this, callback = std::move(callback)](const TimeState& now, TimeType type) {
        // The time of leaving is stored in the profile, so an absence that spans a restart counts
        // as well.
        CheckStreakTime(unFocusTime(), now, type == TimeType::Offline);
        Call(callback);
        Initialized = true;
    }));
}

void StreakManager::OnFocus(bool focused) {
    // Closing a window that was left long ago tells of the loss again, which must not shorten the absence.
    if (std::exchange(hasFocus, focused) == focused || !Initialized) return;
    if (!focused) return SetUnFocusTime(TimeSystem::CreateFakeGMTTime());
    TimeSystem::GetOnlineTime([](const TimeState& now, TimeType) { CheckStreakTime(unFocusTime(), now, false); });
}

int StreakManager::LastStepIndex() {
    // An empty schedule also gives 0, so this index alone does not prove that a step exists. Code
    // that reads the schedule checks for empty first.
    return std::max(static_cast<int>(schedule.size()) - 1, 0);
}

void StreakManager::DoStreakList() {
    schedule.clear();
    for (const std::string& step : Split(RemoteConfigManager::StreakSettings()->STREAK_REWARDS, ',')) {
        // An empty entry becomes a step without rewards, which keeps the steps after it at their
        // index.
        schedule.push_back(step.empty() ? Rewards() : RewardData::Deserialize_Rewards(step));
    }
}

void StreakManager::FixAfterUpdate() {
    // A new schedule may be shorter than the old one. With last index 4, a current step of 6 is 2
    // too far: it becomes 4, and a last step of 5 becomes 3, so the distance between them stays.
    const int excess = CurrentStreak() - LastStepIndex();
    if (excess <= 0) return;
    SetLastStreak(LastStreak() - excess);
    SetCurrentStreak(LastStepIndex());
}

int StreakManager::CurrentStreak() {
    const auto profile = Profile::instance();
    return profile ? profile->Streak_Current_Streak() : 0;
}

void StreakManager::SetCurrentStreak(int step) {
    if (const auto profile = Profile::instance()) profile->SetStreak_Current_Streak(step);
}

int StreakManager::LastStreak() {
    const auto profile = Profile::instance();
    return profile ? profile->Streak_Last_Streak() : 0;
}

void StreakManager::SetLastStreak(int step) {
    if (const auto profile = Profile::instance()) profile->SetStreak_Last_Streak(step);
}

// A negative amount means one step further. On the last step, say 4, that gives min(5, 4) = 4, so
// the player stays there and both values read 4.
void StreakManager::SetStreak(int amount) {
    SetLastStreak(CurrentStreak());
    SetCurrentStreak(std::min(amount < 0 ? CurrentStreak() + 1 : amount, LastStepIndex()));
}

std::optional<StreakManager::Rewards> StreakManager::GiveCurrentStreak(bool AdvanceStreak) {
    if (schedule.empty()) return std::nullopt;
    SetCurrentStreak(std::clamp(CurrentStreak(), 0, LastStepIndex()));
    // Copied before the streak advances: on step 2 the caller gets the rewards of step 2, and the
    // profile then holds last 2 and current 3.
    const Rewards rewards = schedule[static_cast<size_t>(CurrentStreak())];
    if (const auto flow = GameFlow_Template::i(); flow && flow->CurrentSession) {
        flow->CurrentSession->ThisLevelStreak = rewards;
        flow->CurrentSession->StreakChecked = true;
    }
    if (AdvanceStreak) SetStreak(-1);
    return rewards;
}

bool StreakManager::HasToShowStreakPopup() {
    return streakCompletedPopupShowCounter < RemoteConfigManager::StreakSettings()->SHOW_COMPLETED_POPUP_COUNT;
}

int StreakManager::GetAmountOfRewardOnBeesFrom(const Rewards& rewards) {
    const auto bees = std::ranges::find(rewards, RewardData::BEES_CURR_KEY, &RewardData::Currency_Key);
    return bees != rewards.end() ? bees->Amount : 0;
}

int StreakManager::GetAmountOfCurrentRewardOnBees() {
    if (schedule.empty()) return 0;
    return GetAmountOfRewardOnBeesFrom(schedule[static_cast<size_t>(std::clamp(CurrentStreak(), 0, LastStepIndex()))]);
}

// Looks for the first later step that pays more bees than the present one. With 1, 1 and 3 bees
// and the player on the first step, the result is 2 games and 3 bees. If no later step pays more,
// the present amount is returned.
StreakManager::NextBeeReward StreakManager::AmountOfGamesForNextBeeReward() {
    const int present = GetAmountOfCurrentRewardOnBees();
    const int current = std::clamp(CurrentStreak(), 0, LastStepIndex());
    for (int step = current + 1; step <= LastStepIndex(); ++step) {
        const int bees = GetAmountOfRewardOnBeesFrom(schedule[static_cast<size_t>(step)]);
        if (bees > present) return {step - current, bees};
    }
    return {.bees = present};
}

TimeSpan StreakManager::StreakBoostReminingTime() {
    const auto profile = Profile::instance();
    // Negative once the boost has run out.
    return profile ? profile->Streak_Boost_ExpireTime().GMTTime - TimeSystem::CreateFakeGMTTime().GMTTime : TimeSpan();
}

void StreakManager::SetStreakBoost(int minutes) {
    const auto profile = Profile::instance();
    if (!profile) return;
    // Set directly and not through SetStreak, so the last streak keeps its value.
    SetCurrentStreak(LastStepIndex());
    profile->SetStreak_Boost_ExpireTime(TimeSystem::CreateFakeGMTTime(TimeSpan::FromMinutes(minutes)));
}

TimeState StreakManager::unFocusTime() {
    const auto profile = Profile::instance();
    return profile ? profile->Streak_AppLostFocus() : TimeState();
}

void StreakManager::SetUnFocusTime(const TimeState& time) {
    if (const auto profile = Profile::instance()) profile->SetStreak_AppLostFocus(time);
}

void StreakManager::CheckStreakTime(const TimeState& oldTime, const TimeState& now, bool isOffline) {
    if (IsStreakBoostActive()) return;
    // Both moments are read from the same clock, offline or GMT; mixing the two would give a
    // meaningless span.
    const TimeSpan absence = isOffline ? now.OfflineTime - oldTime.OfflineTime : now.GMTTime - oldTime.GMTTime;
    // An absence of exactly the limit still keeps the streak: with 3600 seconds allowed, 3601
    // resets it.
    if (absence <= TimeSpan::FromSeconds(RemoteConfigManager::StreakSettings()->STREAK_OVERTIME)) return;
    SetStreak(0);
    // SetStreak has just stored the lost step as the last streak, so it is cleared afterwards.
    SetLastStreak(0);
}

}  // namespace corvel
