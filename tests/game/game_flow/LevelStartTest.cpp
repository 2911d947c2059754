/*
 * Checks what happens between the request for a level and the start of play: the loading screen
 * that waits for others, the list of checks run before the game starts, the handling of a tapped
 * notification and the level's title. Each test starts the whole flow and moves time by hand,
 * often stopping just before and just after a wait should end.
 */
#include "core/localization/Localization.h"
#include "game/currency/CurrencyManager.h"
#include "game/game_flow/LoadingScreenManager.h"
#include "game/game_flow/ports/NotificationsPort.h"
#include "tests/game/game_flow/FlowTest.h"
#include "tests/support/RemoteModels.h"

namespace corvel {
namespace {

class LevelStart : public FlowTest {
protected:
    BareLevel& Enter(int level) {
        StartGame();
        Flow().GoToGame(level);
        Arrive();
        return *BareLevel::i();
    }

    static int Coins() { return CurrencyManager::i()->GetCurrency("Money"); }
};

TEST_F(LevelStart, TheLoadingScreenWaitsForItsStartersAndBrieflyForAnInterstitial) {
    StartGame();
    int started = 0;
    int replaced = 0;
    // Each starter has to be answered by a finisher of its own. After one of the two the menu is
    // still the scene, although both starters have been called.
    for (int starter = 0; starter < 2; ++starter) LoadingStarters::WaitForOthers_AddStarter([&] { ++started; });
    Flow().ChangeScene(WORDGAME_GAMESCENE, LoadingMode::LoadingScreen, [&] { ++replaced; });
    RunSeconds(1);
    Shot("loading");
    EXPECT_THROW(Tap("Play"), std::exception);
    Call(LoadingStarters::WaitForOthers_Finisher);
    RunSeconds(1);
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(Flow().IsMenuScene());

    Call(LoadingStarters::WaitForOthers_Finisher);
    RunFrames();
    // Nothing in this test clears the flag, so the wait has to end by itself: the level is not
    // ready after 2.9 seconds and is ready after 3.5.
    LoadingScreenManager::WaitInterstitial = true;
    RunSeconds(2.9);
    EXPECT_FALSE(BareLevel::i()->ready);
    RunSeconds(0.6);
    EXPECT_TRUE(BareLevel::i()->ready);
    EXPECT_EQ(replaced, 1);
}

TEST_F(LevelStart, ChecksRunInTurnAndMaySkipOrDelayOneAnother) {
    BareLevel& level = Enter(2);
    UseRemoteText("PROGRESSION", R"({"PROGLVL_STARTER_KIT_LEVEL": 2, "PROGLVL_STARTER_KIT_REWARD": "40"})");
    std::string ran;
    // A noted check leaves its mark and reports false, so it does not cause a later check that
    // names it to be skipped.
    const auto note = [&](char mark) {
        return [&ran, mark](const GCCheckParameters& p) {
            ran += mark;
            p.Report(false);
        };
    };
    // Without a chest, the kit's popup has closed before the call that opens it returns.
    level.InitializeCheckList = {{"Kit", Bind(&level, &BareLevel::CheckStarterKit)},
                                 {"KitAgain", Bind(&level, &BareLevel::CheckStarterKit)},
                                 {"Skipped", note('s'), 0, {"Kit"}},
                                 {"Rate", Bind(&level, &BareLevel::CheckRatePopup)},
                                 {"Notifications", Bind(&level, &BareLevel::CheckNotifications)},
                                 {"Late", note('l'), 2, {"KitAgain", "Skipped"}}};
    const int coins = Coins();
    // The kit pays its 40 coins once, so the second kit check has nothing to give. Skipped names
    // Kit and is left out. Late names two checks that did nothing, so it runs, after its delay of
    // 2 seconds: not yet at 1.9, done at 2.1. The game starts once, and only when the list is
    // through.
    level.LaunchCheckList(false, -1);
    RunSeconds(1.9);
    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_EQ(level.gameStarts, 0);
    RunSeconds(0.2);
    EXPECT_EQ(ran, "l");
    EXPECT_EQ(level.gameStarts, 1);
}

TEST_F(LevelStart, ANotificationIsHonouredAndReportsBackOnce) {
    BareLevel& level = Enter(4);
    UseRemoteText("NOTIFICATIONS", R"({"NOTIFICATION_COINS_REWARD": 15})");
    const int coins = Coins();
    for (int kind = 0; kind <= static_cast<int>(NotificationClickBehaviour::Roulette); ++kind) {
        // The counter lives for one round only, so the callback has to come within the 1.1 seconds
        // run below. Every kind must report, also one that has nothing to give.
        int finished = 0;
        GEVent_Not_NotificationClicked tap{.specialBehaviour = static_cast<NotificationClickBehaviour>(kind),
                                           .NotificationActionFinished = [&] { ++finished; }};
        level.NotificationClickedListener(tap);
        RunSeconds(1.1);
        EXPECT_EQ(finished, 1) << kind;
    }
    // The whole round adds the remote reward of 15 only once. Asking for 99 letters returns those
    // still hidden: 6 less the 2 already given leaves 4.
    EXPECT_EQ(Coins(), coins + 15);
    EXPECT_EQ(Session().GiveHiddenLetter(99).size(), 4U) << "one letter of six for each of the two words";
}

TEST_F(LevelStart, TheHeadsUpBarFitsALongName) {
    Enter(1);
    FinishLevel();
    FinishLevel();
    EXPECT_THAT(Texts(), testing::Contains("Level 3"));
    // The title has to follow a change of language while the level is open, without loading the
    // scene again.
    Localization::ChangeLanguage(LanguageId::Russian);
    ExpectFitsBothWays("heads_up");
    EXPECT_THAT(Texts(), testing::Contains("Уровень 3"));
}

}  // namespace
}  // namespace corvel
