#include <algorithm>
#include <cstddef>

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

    /// The rewarded videos that the game has asked the ad network for since the last call.
    std::ptrdiff_t TakeRewardedLoads() {
        const Json::Array calls = Ask("calls clear")["calls"].AsArray();
        return std::ranges::count_if(calls, [](const Json& call) {
            return call["service"] == Json("ads") && call["call"] == Json("load") && call["format"] == Json("rewarded");
        });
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

TEST_F(Rewards, TheCoinButtonsPauseForVideosThatDoNotComeOutlastsItsLevel) {
    Set("ads.fill", false);
    ReachPoor(4, 2);
    Wait(60);
    TakeRewardedLoads();
    // The pauses have grown to half a minute and more: the next level's button asks for nothing as it comes, and
    // waits out the pause that is pending.
    Play(1);
    EXPECT_EQ(TakeRewardedLoads(), 0);
    Wait(40);
    EXPECT_LE(TakeRewardedLoads(), 2);

    // A video that comes at a tap ends the pause: a load follows the close at once, and two more 2 and 4 s apart.
    Set("ads.fill", true);
    Tap("CoinVideo");
    WaitForTarget("CloseAd");
    Set("ads.fill", false);
    TakeRewardedLoads();
    Tap("CloseAd");
    Wait(7);
    EXPECT_EQ(TakeRewardedLoads(), 3);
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
