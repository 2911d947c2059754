/*
 * Launches the game in tester mode and uses the debug options, cheats and ad test screen as a
 * tester would. The effects are read back from the profile, the running session and the texts on
 * screen. Many actions need time to take effect, so the tests run some seconds before they look.
 */
#include "debug/ad_test/TestAds.h"
#include "debug/cheats/CheatManager.h"
#include "debug/console/DebugOptions.h"
#include "engine/device/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "game/game_flow/GameFlow.h"
#include "game/profile/Profile.h"
#include "game/puzzle_tables/DBReader.h"
#include "game/session/LevelSession.h"
#include "tests/support/GameTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class TesterTools : public GameTest {
protected:
    void SetUp() override {
        // Set before Launch, so that the game already starts in tester mode.
        Settings::Set("tester", true);
        Launch();
    }

    static int RunningLevel() { return GameFlow::i()->CurrentSession->Parameters().ID; }

    // The level is chosen first and then started by a separate command. The four seconds leave
    // time for the session to change, or for the error to be reported.
    void GoTo(int level) {
        options.SetLevelToFake(level);
        options.DebugPanel_FakeLevels();
        RunSeconds(4);
    }

    DebugOptions options;
};

TEST_F(TesterTools, ABalanceIsSetEitherWayAndReported) {
    std::vector<std::string> changed;
    options.InterfacePropertyChanged.AddUnowned([&](const std::string& name) { changed.push_back(name); });
    // Covers raising, lowering and setting the value it already has. The last still raises a
    // change, which is why "Coins" is expected three times.
    for (const int coins : {500, 0, 0}) {
        options.SetCoins(coins);
        EXPECT_EQ(Coins(), coins);
    }
    options.SetRocket(7);
    EXPECT_EQ(Held("Rocket"), 7);
    EXPECT_THAT(changed, ElementsAre("Coins", "Coins", "Coins", "Rocket"));
}

TEST_F(TesterTools, GoingToALevelWinsThoseBeforeIt) {
    const int last = DBReader::GetMaxLevel();
    // Goes up and then back down, so the history must also shrink: level 10 leaves nine entries,
    // and level 1 leaves none.
    for (const int level : {10, last, 1}) {
        GoTo(level);
        EXPECT_EQ(RunningLevel(), level);
        ASSERT_EQ(Player().LevelHistory().size(), level - 1);
        if (level > 1) EXPECT_LE(Player().LevelHistory().back().LevelFinished, DateTime::Now());
    }
    // One below and one above the valid range. Both are reported, and level 1 from the loop before
    // goes on running.
    for (const int level : {-1, last + 1}) {
        GoTo(level);
        EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("Nivel no encontrado")));
    }
    EXPECT_EQ(RunningLevel(), 1);
}

TEST_F(TesterTools, ATileBeyondTheLastIsCompletedWithWordLevels) {
    // Starts one past the last authored tile. Completing it still moves the rank on by one and
    // fills the history with a full end-game tile.
    Player().SetCurrentRank(DBReader::GetMaxTile() + 1);
    options.CompleteTile();
    EXPECT_EQ(Player().CurrentRank(), DBReader::GetMaxTile() + 2);
    ASSERT_EQ(Player().LevelHistory().size(), Profile::EndGameTileSize());
    for (const LevelProfile& entry : Player().LevelHistory()) EXPECT_TRUE(entry.Parameters.IsWordGame);
}

TEST_F(TesterTools, CheatsThatNeedALevelDoNothingInTheMenu) {
    auto& cheats = Scenes::AddNode("Cheats").Add<CheatManager>();
    cheats.ShowNotifications();
    cheats.OpenDailyGiftPopUp();
    options.CompleteLevel();
    // Gives a pop-up time to appear, so that finding none means something.
    RunSeconds(2);
    EXPECT_FALSE(PopUp::IsAnyPopUpActive());
    EXPECT_THAT(Player().LevelHistory(), testing::IsEmpty());
}

TEST_F(TesterTools, ARewardedAdIsFollowedFromItsLoadToItsReward) {
    // Fixes the clock that stamps the console lines. The whole run takes less than ten seconds, so
    // the pattern below leaves only the last digit open.
    Settings::Set("time.now", "2025-03-11T09:05:00Z");
    Tap("AdTester");
    RunSeconds(1);
    const TestAds* ads = Scenes::Find<TestAds>();
    ASSERT_TRUE(ads);
    // Reads text and colour anew at each call, so one lambda serves every stage.
    const auto status = [ads] { return std::pair(ads->RewardedStatus->GetText(), ads->RewardedStatus->GetColor()); };
    EXPECT_THAT(status(), testing::Pair("No Ad", TestAds::red));

    Tap(*ads->Rewarded_LoadAd_Button);
    // Waits for the loading sign instead of a fixed time, because the state between the tap and
    // "Ready" is short.
    RunUntil([ads] { return ads->Rewarded_LoadingVisuals->IsActive(); });
    EXPECT_THAT(status(), testing::Pair("Loading...", TestAds::yellow));
    RunSeconds(1);
    EXPECT_THAT(status(), testing::Pair("Ready", TestAds::green));
    EXPECT_FALSE(ads->Rewarded_LoadingVisuals->IsActive());

    Tap(*ads->Rewarded_Show_Button);
    RunSeconds(6);
    Tap("CloseAd");
    RunSeconds(1);
    EXPECT_THAT(ads->lines, testing::Contains(testing::MatchesRegex("09:05:0. Rewarded Rewarded: COMPLETED")));
    // The console shows the newest line first, the reverse of the order in lines.
    EXPECT_THAT(ads->console->GetText(), StartsWith(ads->lines.back() + "\n"));
    EXPECT_THAT(ads->console->GetText(), EndsWith("\n" + ads->lines.front()));
}

}  // namespace
}  // namespace corvel
