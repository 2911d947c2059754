/*
 * Checks how wins become experience and ranks, and how the progress bars show it. A merge of
 * session results stands for a win: it raises the experience, may raise the rank, and pays for
 * hidden words. The test class itself receives the social events, so each new rank lands in a list
 * it can compare. Bars learn of a change only when an event is fired.
 */
#include "engine/draw/Shape.h"
#include "engine/text/Text.h"
#include "game/game_flow/GameFlowEvents.h"
#include "game/game_flow/level/LevelController.h"
#include "game/profile/ExperienceSystem.h"
#include "game/profile/SocialEvents.h"
#include "game/profile/UIProgressionSystem.h"
#include "game/session/LevelSession.h"
#include "tests/game/profile/ProfileRulesTest.h"
#include "tests/support/RemoteModels.h"

namespace corvel {
namespace {

using testing::ElementsAre;

class ExperienceTest : public ProfileRulesTest, public SocialEvents {
protected:
    ExperienceTest() {
        // The test object has to be in place as the receiver before any rank can be reported.
        Install(*this);
        ExperienceSystem::Initialize();
    }

    void LogAchieveLevelEvent(float level) override { achieved.push_back(level); }
    void Merge() { profile->MergeSessionResults(*std::make_shared<LevelSession>()); }

    static UIProgressionSystem& AddBar() {
        // A full bar is 500 wide, so with five wins to a rank each win is worth 100.
        Node& track = Scenes::AddNode("Track").SetSize({500, 20});
        auto& bar = track.Add<UIProgressionSystem>();
        bar.expImage = track.AddChild("Fill").Add<Shape>();
        bar.levelText = track.AddChild("Rank").Add<Text>();
        return bar;
    }
    static float Fill(const UIProgressionSystem& bar) { return bar.expImage->GetNode().Size().x; }

    std::vector<float> achieved;
};

TEST_F(ExperienceTest, TheFifthWinOfATileGivesTheNextRank) {
    for (int win = 1; win <= 5; ++win) {
        // The fifth win brings experience back to 0 and moves the rank to 2. The rank's unlocks
        // are checked after every win, but the achievement is reported only when the rank changes,
        // and the new rank pays no coins.
        Merge();
        EXPECT_EQ(profile->CurrentExp(), win % 5);
        EXPECT_EQ(ExperienceSystem::IsNewLevel(), win == 5);
    }
    EXPECT_THAT(unlocks.checked, ElementsAre(1, 1, 1, 1, 2));
    EXPECT_THAT(achieved, ElementsAre(2));
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ExperienceTest, EmptyTilesArePassedOverAndAnEmptyEndGameStops) {
    UseSmallPuzzles("1;;2");
    UseRemoteText("GAME_PLAY", R"({"NUM_LEVELS_END_GAME_CORVEL": -4})");
    // The first win goes from rank 1 to 3, past the empty second tile, and still reports 2 on the
    // way. The two later wins add only rank 4, where no experience is asked for. A bar in that
    // state stays empty.
    Merge();
    EXPECT_EQ(profile->CurrentRank(), 3);
    Merge();
    Merge();
    EXPECT_THAT(achieved, ElementsAre(2, 3, 4));
    EXPECT_THAT(reports.Warnings(), testing::Contains("EXP: RC VARIABLE: EXP_TO_NEXT_LEVEL IS 0").Times(2));

    const auto& bar = AddBar();
    GEvent_GC_InitializeSatelites().FireEvent();
    EXPECT_EQ(Fill(bar), 0);
}

TEST_F(ExperienceTest, AMergePaysForHiddenWordsOnce) {
    UseRemoteText("GAME_PLAY", R"({"HIDDEN_REWARD_COINS_PER_WORD": 2})");
    // Three words at 2 coins give 6. The second merge finds nothing left to pay.
    profile->HiddenSet = {"ATE", "ETA", "TEA"};
    Merge();
    Merge();
    EXPECT_EQ(Coins(), 6);
}

TEST_F(ExperienceTest, AtANewRankThePopupsBarFillsAndThenTheOthersFollow) {
    profile->SetCurrentExp(4);
    int celebrations = 0;
    auto& inPopup = AddBar();
    inPopup.isAnimated = true;
    inPopup.popUpWin = [&] { ++celebrations; };
    const auto& other = AddBar();
    GEvent_GC_InitializeSatelites().FireEvent();

    Merge();
    ExperienceSystem::FireUpdateExp();
    // At 0.7 seconds the popup's bar is full and has celebrated, while the other still stands at
    // four fifths, 400. Half a second later both are empty. The popup keeps the old rank in its
    // text, and only the other bar shows the new one.
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(Fill(inPopup), 500);
    EXPECT_FLOAT_EQ(Fill(other), 400);
    EXPECT_EQ(celebrations, 1);

    RunSeconds(0.5);
    EXPECT_EQ(Fill(inPopup), 0);
    EXPECT_EQ(Fill(other), 0);
    EXPECT_EQ(inPopup.levelText->GetText(), "1");
    EXPECT_EQ(other.levelText->GetText(), "2");
}

}  // namespace
}  // namespace corvel
