/*
 * Checks how quests from the table get their conditions, how these count progress, and when a
 * quest completes and pays. The tests start with quest 1 active and feed its conditions the same
 * won level through Validate. The conditions are kept in lists of the profile, so after a restart
 * the quest has to be joined to them again before its progress can be read.
 */
#include "tests/game/profile/ProfileRulesTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;

class QuestRecordsTest : public ProfileRulesTest {
protected:
    QuestRecordsTest() { profile->Quests.ActiveQuestList().push_back(DBReader::GetQuestByID(1)); }

    Quest& Active() { return *profile->Quests.ActiveQuestList()[0]; }
    std::vector<std::string> Kinds() {
        std::vector<std::string> kinds;
        for (const auto& condition : Active().Conditions()) kinds.push_back(condition->Type());
        return kinds;
    }

    const ValidateParameters won{.ParameterInt1 = 3, .ParameterBool1 = true};
};

TEST_F(QuestRecordsTest, EachQuestFromTheTableHasItsOwnNameAndConditions) {
    // The fixture already holds quest 1, so this second copy gets digits after its name. Both
    // copies put a condition of their own into list_play, which makes 2.
    const auto second = DBReader::GetQuestByID(1);
    EXPECT_EQ(Active().UniqueID(), "DAILY1");
    EXPECT_THAT(second->UniqueID(), testing::MatchesRegex("DAILY1[0-9]{1,3}"));
    EXPECT_EQ(profile->Quests.list_play.size(), 2U);
    EXPECT_EQ(profile->Quests.GetMyListOfConditions(*second).size(), 3U);
    EXPECT_FALSE(DBReader::GetQuestByID(2));
}

TEST_F(QuestRecordsTest, ALoadedQuestFindsItsConditionsAndTheirProgressIsStillSaved) {
    EXPECT_THAT(Kinds(), ElementsAre("PLAY", "RUSH", "LEVELS"));
    for (const int wins : {0, 1, 2}) {
        Restart();
        QuestProfile::FixQuestReferences(Active());
        profile->Quests.FixInterfaceQuest(Active());
        // Joining sorts them differently from a new quest, so RUSH is now at index 2 and no longer
        // at 1.
        ASSERT_THAT(Kinds(), ElementsAre("LEVELS", "PLAY", "RUSH"));
        EXPECT_EQ(Active().Conditions()[2]->GetIntCurrent(), wins);
        // Counted after the joining, so the next restart shows whether the quest and the saved
        // list share one condition.
        Active().Conditions()[2]->Validate(won);
    }
    EXPECT_TRUE(profile->Quests.isCurrentLevelsQuestEmpty());
}

TEST_F(QuestRecordsTest, DaysCountOnceAndRushWinsLapseAfterADay) {
    // A second win on the same day adds a win but no day; 24 hours later the day count goes on to
    // 2 and the wins start again at 1.
    for (const auto& [hours, days, wins] : {std::tuple{0, 1, 1}, {0, 1, 2}, {24, 2, 1}}) {
        DeviceClock::Advance(TimeSpan::FromHours(hours));
        for (const auto& condition : Active().Conditions()) condition->Validate(won);
        EXPECT_EQ(Active().Conditions()[0]->GetIntCurrent(), days);
        EXPECT_EQ(Active().Conditions()[1]->GetIntCurrent(), wins);
    }
}

TEST_F(QuestRecordsTest, AQuestCompletesWithItsRequiredConditionsAndIsPaidOnce) {
    Quest& quest = Active();
    const QuestConditionList& goals = quest.Conditions();
    for (const auto& goal : goals) goal->OnConditionCompleted.Add(&quest, &Quest::ValidateQuest);
    goals[0]->isConditionNotRequiredCondition = true;
    goals[2]->isConditionHasPriority = true;

    goals[1]->Validate(won);
    EXPECT_EQ(goals[1]->GetIntCurrent(), 0) << "It waits for the priority condition";
    goals[2]->Validate(won);
    // RUSH needs three counted wins, and the quest must still be open after two. PLAY is never
    // met, which is allowed because it is not required.
    for (int win = 0; win < 3; ++win) {
        EXPECT_FALSE(quest.isCompleted());
        goals[1]->Validate(won);
    }

    quest.Collect();
    EXPECT_FALSE(quest.isCollected()) << "No one is there to pay";
    int paid = 0;
    quest.OnQuestCollected.Add(&quest, [&](Quest& collected) { paid += collected.Reward(); });
    quest.Collect();
    quest.Collect();
    EXPECT_EQ(paid, 30);
}

}  // namespace
}  // namespace corvel
