/*
 * Plays the popup that follows a won level: its closing by timer or button, the coins of a new
 * rank, and the drawer that announces an unlocked or coming feature. Remote settings are replaced
 * so that the ranks and rewards are known. The tests then open the popup at a chosen rank and step
 * through its timeline in seconds. Several of them close it early or open it again, to show that
 * coins are paid once and that old timers do no harm.
 */
#include "core/localization/Localization.h"
#include "game/game_flow/level/LevelController.h"
#include "game/game_flow/level/LevelEndEvents.h"
#include "game/profile/ExperienceSystem.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "progression/unlocks/PopUpWin.h"
#include "progression/unlocks/ProgressionManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/RemoteModels.h"

namespace corvel {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Must equal NEW_LEVEL_REWARD in the settings below, or the sums of coins no longer match.
constexpr int rankCoins = 40;
constexpr const char* alias = "PopUpWin";

class WinPopUp : public GameTest {
protected:
    void SetUp() override {
        Launch();
        UseRemoteText("GAME_PLAY", R"({"NEW_LEVEL_REWARD": 40, "NUM_LEVELS_END_GAME_CORVEL": 3})");
        UseRemoteText("PROGRESSION", R"({"PROGLVL_ROULETTE": 3, "PROGLVL_HINT_BULLSEYE": 5,
            "PROGLVL_HINT_BULLSEYE_AMOUNT": 3, "PROGLVL_HINT_ROCKET": 6})");
        UseRemoteText("STREAK", R"({"PROGLVL_STREAK_POPUP": 6})");
        // Answers the end of the particles with the update of the experience.
        GEvent_PopUpWin_ParticleFinish::RegisterListener([](auto&) { ExperienceSystem::FireUpdateExp(); });
        GEvent_PopUpWin_Closed::RegisterListener([](auto&) { ++closes; });
        // Taken last, so that Gained counts only what the test itself brings in.
        startCoins = Coins();
    }

    /// Wins a level as its controller would, with this many done before it in a tile of five.
    static void Win(int rank, int done) {
        // The rank is set before the win is merged. With four done the merged level is the fifth
        // and raises the rank, while with fewer it only adds progress.
        Player().Cheat_SetRankAndExp(done, rank);
        ProgressionManager::Check(rank);
        GEvent_GC_InitializeSatelites().FireEvent();
        Player().MergeSessionResults(*std::make_shared<LevelSession>());
        PopUp::ShowAdvancedPopUp(alias);
    }

    // Takes the rank to be reached: WinRank(2) wins the fifth level at rank 1.
    static void WinRank(int rank) { Win(rank - 1, 4); }
    static void AwaitClose() {
        RunUntil([] { return !IsOpen(alias); });
    }
    int Gained() const { return Coins() - startCoins; }

    static inline int closes = 0;
    int startCoins = 0;
};

TEST_F(WinPopUp, ClosesOnceByItselfOrByTheButton) {
    Win(1, 1);
    // Without a new rank the popup lasts about 3 seconds: still open after 2.9, gone by 3.5.
    RunSeconds(2.9);
    EXPECT_THAT(Texts(), IsSupersetOf({"Level complete!", "1", "2"}));
    RunSeconds(0.6);
    EXPECT_FALSE(IsOpen(alias));

    Win(1, 2);
    RunSeconds(0.8);
    Tap("Continue");
    RunSeconds(0.8);
    EXPECT_FALSE(IsOpen(alias));
    // Longer than the popup's own timer, which must not close it a second time after the button
    // has.
    RunSeconds(5);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(Gained(), 0);
}

TEST_F(WinPopUp, ANewRankOpensTheDrawerThatIsDue) {
    struct Case {
        int rank;
        float wait;
        std::vector<std::string> texts;
    };
    // The second text of each case belongs to the drawer, which must still be shut at 4.2 seconds
    // and open at 5.2. Ranks 3 and 5 unlock something under the settings above and wait 9 seconds,
    // while the others wait 6.
    for (const Case& each : std::vector<Case>{{2, 6, {"2", "+40"}},
                                              {3, 9, {"3", "Unlocked!", "Spin the prize wheel at every new rank"}},
                                              {4, 6, {"4", "Coming at rank 5"}},
                                              {5, 9, {"5", "Unlocked!", "+3"}}}) {
        WinRank(each.rank);
        EXPECT_EQ(PopUpWin::GetWaitTime(), each.wait) << each.rank;
        RunSeconds(4.2);
        EXPECT_THAT(Texts(), Not(Contains(each.texts[1])));
        RunSeconds(1);
        EXPECT_THAT(Texts(), IsSupersetOf(each.texts));
        AwaitClose();
    }
    // Nothing in the settings lies beyond rank 6, so no drawer opens and the wait drops to 4.
    WinRank(7);
    EXPECT_EQ(PopUpWin::GetWaitTime(), 4);
    RunSeconds(6);
    // Five new ranks have passed, but the coins are those of rank 2 alone, the only one whose
    // drawer offered them.
    EXPECT_EQ(Gained(), rankCoins);
    EXPECT_EQ(Held("Bullseye"), 3);
}

TEST_F(WinPopUp, TheCoinsOfARankArePaidOnceWheneverItCloses) {
    int expected = 0;
    // The moments fall before, between and after the steps of the animation. The 7 seconds that
    // follow let leftover timers run out, so a second payment would show in the sum.
    for (const double seconds : {0.1, 1.0, 1.2, 1.25, 1.6, 4.4, 5.0}) {
        WinRank(2);
        RunSeconds(seconds);
        PressBack();
        RunSeconds(7);
        EXPECT_EQ(Gained(), expected += rankCoins) << seconds;
    }
}

TEST_F(WinPopUp, TheWaitsOfAnEarlierOpeningLeaveTheNextAlone) {
    WinRank(2);
    RunSeconds(2);
    Tap("Continue");
    AwaitClose();
    // With the 2 seconds above, the next opening comes at least 3.5 seconds after the first. The
    // first one's wait of 6 seconds would therefore end within the 2.9 seconds checked below.
    RunSeconds(1.5);

    Win(2, 0);
    RunSeconds(2.9);
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(Texts(), Contains("Level complete!"));
    EXPECT_EQ(Gained(), rankCoins);
}

TEST_F(WinPopUp, TheRankPopUpPaysUnlessItIsClosedFirst) {
    PopUp::ShowAdvancedPopUp("PopUpNewLevel");
    // Closed after one second, before its coins are due, this popup pays nothing, unlike the win
    // popup above.
    RunSeconds(1);
    Tap("Continue");
    RunSeconds(4);
    EXPECT_EQ(Gained(), 0);

    PopUp::ShowAdvancedPopUp("PopUpNewLevel");
    RunSeconds(1.5);
    ExpectFitsBothWays("new-rank");
    RunSeconds(2.1);
    EXPECT_FALSE(IsOpen("PopUpNewLevel"));
    EXPECT_EQ(Gained(), rankCoins);
}

TEST_F(WinPopUp, FitsInLongLanguages) {
    int rank = 1;
    for (const char* language : {"EN", "DE", "RU", "FR"}) {
        Localization::ChangeLanguage(language);
        Win(rank, 2);
        RunSeconds(1.6);
        ExpectFitsBothWays(std::string("win-") + language);
        AwaitClose();

        // Each language gets a different drawer: EN the coins of rank 2, DE the unlock at 3, RU
        // the preview at 4 and FR the unlock at 5.
        WinRank(++rank);
        // The drawer is open by then, and even the shortest wait of these ranks, 6 seconds, has
        // not yet ended.
        RunSeconds(5.7);
        ExpectFitsBothWays(std::string("win-rank-") + language);
        AwaitClose();
    }
}

}  // namespace
}  // namespace corvel
