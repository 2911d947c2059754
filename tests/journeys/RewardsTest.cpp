#include "tests/support/CorvelJourney.h"

namespace corvel {
namespace {

class Rewards : public CorvelJourney {
protected:
    /// A game in which the player owns no hint and cannot afford one.
    void ReachPoor(int level, int noCoinsBehaviour) {
        SetRemote("GAME_PLAY", Json::Object{{"HINT_COST", 900},
                                            {"NEW_LEVEL_REWARD", 40},
                                            {"NO_COINS_BEHAVIOUR", noCoinsBehaviour},
                                            {"NUM_LEVELS_END_GAME_CORVEL", 3}});
        SetRemote("PROGRESSION", Json::Object{{"PROGLVL_STARTER_KIT_LEVEL", 2},
                                              {"PROGLVL_STARTER_KIT_REWARD", "10"},
                                              {"PROGLVL_ROULETTE", 9},
                                              {"PROGLVL_HINT_BULLSEYE", 9},
                                              {"PROGLVL_HINT_ROCKET", 9}});
        Reach(level);
        coins = Wallet("Money");
    }

    int coins = 0;
};

TEST_F(Rewards, AHintWithoutCoinsOffersAVideoUnlessOffline) {
    ReachPoor(3, 0);
    EXPECT_FALSE(CanTap("CoinVideo"));
    Set("device.online", false);
    Tap("Hint");
    WaitForText("No internet connection");
    EXPECT_THAT(Popups(), testing::IsEmpty());

    Set("device.online", true);
    Wait(1);
    Tap("Hint");
    Tap("WatchVideo");
    Tap("CloseAd");
    Tap("Collect");
    WaitForPopupToClose();
    Wait(1);
    EXPECT_TRUE(Sees(std::to_string(coins + 25)));
}

TEST_F(Rewards, TheCoinButtonPaysInALevelThatTurnsMeanwhile) {
    ReachPoor(3, 2);
    Shot("coin-button");
    Tap("CoinVideo");
    WaitForTarget("SkipAd");
    Resize(960, 540);
    Tap("CloseAd");
    Tap("Collect");
    WaitForPopupToClose();
    Shot("coin-button-wide");
    EXPECT_EQ(Wallet("Money"), coins + 25);
}

TEST_F(Rewards, AHastyPlayerGetsTheCoinsOfARank) {
    ReachPoor(4, 0);
    Solve();
    WaitForPopup("PopUpWin");
    Wait(1.6);
    Shot("win-in-level");
    Tap("Continue");
    WaitForPopupToClose();
    const int forALevel = Wallet("Money") - coins;

    GoToBoard();
    Solve();
    Tap("Continue");
    Wait(8);
    EXPECT_EQ(Wallet("Money"), coins + 2 * forALevel + 40);
}

}  // namespace
}  // namespace corvel
