/*
 * Checks which level comes next, which tiles are open, and how random levels are drawn once the
 * ordered ones run out. Most tests write wins straight into the profile's history and ask the
 * profile, whose answers depend on the settings and on whether the question comes from a level or
 * from the menu. The last two use the bags of random ids on their own.
 */
#include "tests/game/profile/ProfileRulesTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using NextLevelTest = ProfileRulesTest;

TEST_F(NextLevelTest, FollowsTheMostRecentWinOrFromTheMenuTheGreatest) {
    EXPECT_EQ(profile->GetNextLevel_ID(false), 1);
    EXPECT_THAT(profile->GetLevelsAvalaible(), ElementsAre(1));

    for (const int id : {3, 7, 3, 5}) Win(id);
    // The aborted 9 is passed over as a win, so the most recent is 5 and the greatest 7, which
    // gives 6 and 8. It does count among the four distinct ids: 3, 5, 7 and 9.
    Win(9).LevelAborted = true;
    EXPECT_EQ(profile->GetNextLevel_ID(false), 6);
    behaviour->NextLevelBehaviour = NextLevelBehaviourEnum::GreaterLevelEverBeated;
    EXPECT_EQ(profile->GetNextLevel_ID(false), 8);
    EXPECT_EQ(profile->GetNextLevel_ID(true), 6);
    EXPECT_EQ(profile->GetHistory_DistinctLevelsCompleted(1), 4);
    EXPECT_EQ(profile->GetHistory_MostRecentBeated_OnTile(2, 1)->Parameters.ID, 7);
    EXPECT_THAT(profile->GetLevelsAvalaible(), ElementsAre(3, 5, 7, 8));

    // The greatest win is now the last level, with nothing after it, so the menu falls back to the
    // most recent win: 2 gives 3.
    Win(10);
    Win(2);
    EXPECT_EQ(profile->GetNextLevel_ID(false), 3);
}

TEST_F(NextLevelTest, AfterTheLastLevelGoesWhereTheSettingsSay) {
    using Scene = EndGameBehaviourSceneLoadEnum;
    using End = EndGameBehaviourEnum;
    const struct {
        End end;
        Scene scene;
        bool fromLevel;
        int next;
    } cases[] = {
        {End::LoadLevel0, Scene::NextLevel, true, 0},        {End::LoadLevel0, Scene::GoToHome, true, -2},
        {End::LoadLevel0, Scene::GoToHome, false, 0},        {End::ResetProfileLevels, Scene::GoToMap, true, -3},
        {End::ResetProfileLevels, Scene::GoToMap, false, 1},
    };
    for (const auto& example : cases) {
        // Won again in each round, since a reset empties the history. Asked from a level, the
        // answer can be a negative code for home or the map. Asked from the menu, it is the level
        // itself: 0, or 1 after a reset.
        Win(10);
        behaviour->EndGame_Behaviour = example.end;
        behaviour->EndGame_SceneToLoad = example.scene;
        EXPECT_EQ(profile->GetNextLevel_ID(example.fromLevel), example.next);
        EXPECT_EQ(profile->LevelHistory().empty(), example.end == End::ResetProfileLevels);
    }
}

TEST_F(NextLevelTest, IsRandomOnceTheRankIsPastTheLastTile) {
    profile->SetCurrentRank(3);
    EXPECT_EQ(profile->GetNextLevel_ID(true), Profile::randomLevel);
    UseSmallPuzzles("");
    EXPECT_FALSE(profile->GameBeated()) << "An order without tiles is not beaten";
}

TEST_F(NextLevelTest, ATileOpensWithAllOrEnoughOfTheOneBefore) {
    EXPECT_TRUE(profile->GetHistory_IsTileUnlocked(1, *behaviour));
    // Five wins but only four different levels, because the repeated 2 does not count. That is too
    // few for the whole tile and just enough for four stars.
    for (const int id : {1, 2, 2, 3, 4}) Win(id);
    EXPECT_FALSE(profile->GetHistory_IsTileUnlocked(2, *behaviour));

    GameBehaviour byStars;
    byStars.UnlockTileMode = UnlockTileModeEnum::XStars;
    byStars.xStars = 4;
    EXPECT_TRUE(profile->GetHistory_IsTileUnlocked(2, byStars));
    Win(5);
    EXPECT_TRUE(profile->GetHistory_IsTileUnlocked(2, *behaviour));
}

TEST(EndGameBag, GivesEachIdOnceAndKeepsLanguagesApart) {
    EndGameLevelList bags;
    for (int round = 0; round < 2; ++round) {
        std::vector<int> drawn;
        for (int i = 0; i < 3; ++i) {
            drawn.push_back(bags.GetRandomID(3, "EN"));
            // Draws from the other language in between, to show that it takes nothing from the
            // first bag. Three draws empty that bag, and the second round shows that it fills
            // again.
            bags.GetRandomID(5, "ES");
        }
        EXPECT_THAT(drawn, UnorderedElementsAre(1, 2, 3));
    }
    // With no levels to draw from the answer is 0, although this language had a bag before.
    EXPECT_EQ(bags.GetRandomID(0, "ES"), 0);
}

TEST(EndGameBag, ANearbyDrawWidensAndAlwaysEnds) {
    SingleEndgameList bag{.MaxLevels = 50, .LevelsAvalaible = {20, 5, 23}};
    // Starting from 20, the first draw is 23, only 3 away. The next is 5, which is 15 away, so the
    // search has to widen. The starting id itself comes last, when nothing else is left.
    for (const int id : {23, 5, 20}) EXPECT_EQ(bag.GetRandomID_Nearby(20, 4, 2), id);
}

}  // namespace
}  // namespace corvel
