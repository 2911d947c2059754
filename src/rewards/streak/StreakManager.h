#pragma once

#include <optional>
#include <vector>

#include "core/time_system/TimeState.h"
#include "engine/scene/Component.h"
#include "game/currency/RewardData.h"

namespace corvel {

/// The play streak: a schedule of rewards, of which each word level pays one step. A long absence sends it back to its
/// first step, and a boost holds it on its last. Steps count from 0, and are kept in the profile.
class StreakManager : public Component {
public:
    using Rewards = std::vector<RewardData>;

    struct NextBeeReward {
        /// -1 when no later step has more bees; `bees` is then the present step's.
        int games = -1;
        int bees = 0;

        bool operator==(const NextBeeReward&) const = default;
    };

    /// Reads the schedule, and checks the time since the last run. `callback` waits for the trusted clock.
    void Initialize(Action callback);

    /// One list for each step; none before the module has started.
    static const std::vector<Rewards>& Streak_Rewards() { return schedule; }
    static int LastStepIndex();
    static void DoStreakList();
    /// Brings a saved step back onto a schedule that has been shortened.
    static void FixAfterUpdate();

    static int CurrentStreak();
    static void SetCurrentStreak(int step);
    /// The step before the last change.
    static int LastStreak();
    static void SetLastStreak(int step);
    /// Goes to that step; for a negative one, to the next.
    static void SetStreak(int amount);
    /// The present step's rewards, which are noted in the level session but not paid. None without a schedule.
    static std::optional<Rewards> GiveCurrentStreak(bool AdvanceStreak);

    /// Whether this run may still show the popup for a step that has not changed.
    static bool HasToShowStreakPopup();
    static void IncreaseCompletedStreakPopupCounter() { ++streakCompletedPopupShowCounter; }

    static int GetAmountOfRewardOnBeesFrom(const Rewards& rewards);
    static int GetAmountOfCurrentRewardOnBees();
    static NextBeeReward AmountOfGamesForNextBeeReward();

    static bool IsStreakBoostActive() { return StreakBoostReminingTime() > TimeSpan(); }
    static TimeSpan StreakBoostReminingTime();
    static void SetStreakBoost(int minutes);

    static TimeState unFocusTime();
    static void SetUnFocusTime(const TimeState& time);
    /// Ends the streak if the absence was too long: by the device's clock when `isOffline`, else by the trusted one.
    static void CheckStreakTime(const TimeState& oldTime, const TimeState& now, bool isOffline);

protected:
    void OnFocus(bool focused) override;

private:
    static inline std::vector<Rewards> schedule;
    static inline int streakCompletedPopupShowCounter = 0;

    bool Initialized = false;
    bool hasFocus = true;
};

}  // namespace corvel
