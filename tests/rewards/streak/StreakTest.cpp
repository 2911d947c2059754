/*
 * Checks the streak: a schedule with one entry per step, a standing made of the last and the
 * current step, and the pop-up that pays a step and moves both on. Tests replace schedule or
 * standing through the fixture and read the result back from StreakManager. Play is what closes
 * the pop-up, so a test that opens it plays on before opening it again.
 */
#include <fmt/format.h>

#include "core/localization/Localization.h"
#include "core/remote_config/RemoteConfigManager.h"
#include "core/time_system/TimeSystem.h"
#include "game/profile/Profile.h"
#include "rewards/streak/StreakManager.h"
#include "rewards/streak/StreakPopUp.h"
#include "tests/support/GameTest.h"

namespace corvel {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Steps = std::pair<int, int>;

class Streak : public GameTest {
protected:
    Streak() { Launch(); }

    // Commas separate the steps and semicolons the rewards within one; a number followed by b is
    // an amount of bees. DoStreakList() builds the list from the text, so it has to follow a
    // change of the setting.
    static void UseSchedule(const std::string& rewards) {
        RemoteConfigManager::StreakSettings()->STREAK_REWARDS = rewards;
        StreakManager::DoStreakList();
    }

    static void StandAt(int previous, int current) {
        StreakManager::SetLastStreak(previous);
        StreakManager::SetCurrentStreak(current);
    }

    static Steps Standing() { return {StreakManager::LastStreak(), StreakManager::CurrentStreak()}; }

    static void OpenPopUp() {
        PopUp::ShowAdvancedPopUp(PopUp::STREAK_ADV_POPUP);
        RunSeconds(2.5);
    }

    void PlayOn() {
        Tap("ButtonArea/Play");
        RunUntil([] { return !IsOpen(PopUp::STREAK_ADV_POPUP); });
    }
};

TEST_F(Streak, TheShippedScheduleEndsOnItsMostBeesAndALevelCanTakeThemAll) {
    const auto& steps = StreakManager::Streak_Rewards();
    const int most = StreakManager::GetAmountOfRewardOnBeesFrom(steps.back());
    for (size_t step = 0; step + 1 < steps.size(); ++step) {
        EXPECT_LT(StreakManager::GetAmountOfRewardOnBeesFrom(steps[step]), most);
    }
    EXPECT_LE(most, RemoteConfigManager::GamePlaySettings()->BEES_USED_AT_START);
}

TEST_F(Streak, CountsTheGamesToTheNextStepWithMoreBees) {
    UseSchedule("5,5,2b,2b,5b");
    using Next = StreakManager::NextBeeReward;
    // The result holds the games still to play and the bees waiting there. From step 0 that is
    // step 2, two games on, with 2 bees; from step 2 the equal step 3 is passed over for step 4
    // with 5. On the last step no better one is left, which -1 tells.
    for (const auto& [step, next] : {std::pair{0, Next{2, 2}}, {2, {2, 5}}, {3, {1, 5}}, {4, {-1, 5}}}) {
        StandAt(0, step);
        EXPECT_EQ(StreakManager::AmountOfGamesForNextBeeReward(), next) << step;
    }
}

TEST_F(Streak, AShortenedScheduleMovesBothStepsAndAnEmptyOnePaysNothing) {
    StandAt(5, 6);
    UseSchedule("1,2,3,4");
    StreakManager::FixAfterUpdate();
    // Four steps end at index 3, so the current step moves from 6 to 3 and the last one from 5 to
    // 2, still one behind.
    EXPECT_EQ(Standing(), Steps(2, 3));

    UseSchedule("");
    EXPECT_EQ(StreakManager::GiveCurrentStreak(true), StreakManager::Rewards());
    EXPECT_EQ(Standing(), Steps(0, 0));
}

TEST_F(Streak, OnlyAnAbsenceBeyondTheLimitEndsItAndABoostPreventsThat) {
    const TimeSpan limit = TimeSpan::FromSeconds(RemoteConfigManager::StreakSettings()->STREAK_OVERTIME);
    const TimeState left = TimeSystem::CreateFakeGMTTime();
    for (const bool offline : {false, true}) {
        const auto after = [&](TimeSpan absence) {
            TimeState now = left;
            DateTime& clock = offline ? now.OfflineTime : now.GMTTime;
            clock = clock + absence;
            // Set anew for each absence, since a streak already ended by one case would make the
            // next one meaningless.
            StandAt(2, 3);
            StreakManager::CheckStreakTime(left, now, offline);
            return Standing();
        };
        EXPECT_EQ(after(limit), Steps(2, 3));
        EXPECT_EQ(after(limit + TimeSpan::FromSeconds(1)), Steps(0, 0));
        // 30,000 days are 2,592,000,000 seconds, more than a signed 32-bit number holds; such an
        // absence must not wrap round and pass for a short one.
        EXPECT_EQ(after(TimeSpan::FromDays(30'000)), Steps(0, 0));
    }

    RewardData::GiveRewardsToPlayer(RewardData::Deserialize_Rewards("15o"), true);
    // The default first argument stands for a last visit long ago. The boost wins over that
    // absence and puts the current step on the end of the schedule.
    StreakManager::CheckStreakTime({}, left, false);
    EXPECT_EQ(Standing(), Steps(0, StreakManager::LastStepIndex()));
}

TEST_F(Streak, OnlyPlayClosesThePopUpAndItPaysOnceWithoutTheBees) {
    UseSchedule("10,20;;;;2,30");
    StandAt(0, 1);
    const int coins = Coins();
    const int bees = Held("Bees");
    int closings = 0;
    StreakPopUp::OnPopUpClosed.AddUnowned([&] { ++closings; });
    PopUp::ShowAdvancedPopUp(PopUp::STREAK_ADV_POPUP);
    RunSeconds(0.5);
    StreakPopUp& screen = *Scenes::Find<StreakPopUp>();
    // Half a second in, both attempts to close come too early and are ignored: nothing is paid and
    // the steps stay where they are.
    screen.PlayClicked();
    Back();
    RunSeconds(2);
    EXPECT_EQ(Standing(), Steps(0, 1));

    Tap("ButtonArea/Play");
    // A second press while the pop-up is closing. Paying once means 20 coins, steps going from (0,
    // 1) to (1, 2) and a single closing; the 2 bees of this step are not added to what the player
    // holds.
    screen.PlayClicked();
    RunUntil([&] { return !screen.IsShown(); });
    EXPECT_EQ(Coins(), coins + 20);
    EXPECT_EQ(Held("Bees"), bees);
    EXPECT_EQ(Standing(), Steps(1, 2));
    EXPECT_EQ(closings, 1);
}

TEST_F(Streak, TheTipFollowsTheStepAndTheBoostStopsAtZero) {
    StandAt(0, 1);
    OpenPopUp();
    EXPECT_THAT(Texts(), Contains(HasSubstr("2 more word levels")));
    Shot("streak_tip");
    PlayOn();

    OpenPopUp();
    EXPECT_THAT(Texts(), Contains(HasSubstr("Keep your streak")));
    PlayOn();

    StreakManager::SetStreakBoost(1);
    OpenPopUp();
    // The boost lasts one minute, of which the opening has used 2.5 seconds, so the countdown
    // stands in the fifties.
    EXPECT_THAT(Texts(), Contains(testing::StartsWith("00:00:5")));
    Shot("streak_boost");
    RunSeconds(62);
    EXPECT_THAT(Texts(), Contains("00:00:00"));
    PlayOn();

    OpenPopUp();
    EXPECT_THAT(Texts(), Contains(HasSubstr("Top streak")));
}

TEST_F(Streak, EveryTipFitsInLongLanguages) {
    for (const std::string language : {"DE", "RU"}) {
        Localization::ChangeLanguage(language);
        const auto expectFit = [&](const std::string& tip) {
            OpenPopUp();
            ExpectFitsBothWays(fmt::format("streak-{}-{}", tip, language));
            PlayOn();
        };
        StandAt(0, 1);
        expectFit("games");
        StreakManager::SetStreakBoost(1);
        expectFit("boost");
        StreakManager::SetStreakBoost(0);
        expectFit("top");
    }
}

TEST_F(Streak, ALongScheduleStaysOnTheSheet) {
    UseSchedule("0b,1b,1b,1b,2b,2b,2b,3b");
    OpenPopUp();
    Shot("streak_long");
    const StreakPopUp& screen = *Scenes::Find<StreakPopUp>();
    const Rect sheet = screen.GetNode().FindBelow("Sheet")->WorldBounds();
    // The steps lie in reverse among the children, so the last child is step 0, where the marker
    // has to stand.
    const Node& firstStep = *screen.CloneTo->Child(screen.CloneTo->ChildCount() - 1);
    EXPECT_EQ(screen.MovingThingRT->LocalPosition(), firstStep.LocalPosition());
    for (const Node& step : screen.CloneTo->Children()) {
        EXPECT_GT(step.WorldBounds().min.x, sheet.min.x);
        EXPECT_LT(step.WorldBounds().max.x, sheet.max.x);
    }
}

}  // namespace
}  // namespace corvel
