/*
 * Buys products from the menu, from a level and from the map, and checks the wallet, the counter
 * and the popups that follow. Purchases go through a helper that stops at the open chest, so a
 * test can either collect or kill the game there. The last journey wins a timed sale and watches
 * it run out while the shop is open.
 */
#include "tests/support/CorvelJourney.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Shop : public CorvelJourney {
protected:
    // Needs the shop open with the product's row in reach. It returns while the chest is still
    // open, so the caller has to collect before using the shop again.
    void Buy(const std::string& id) {
        Tap(id + "/Line/End/Buy");
        WaitForText("no money is charged");
        Wait(0.5);
        Tap("Yes");
        WaitForPopup("ChestPopUp");
    }
};

TEST_F(Shop, APurchaseFromTheMenuPaysOnceAndSurvivesACrash) {
    LaunchToMenu();
    const int coins = Wallet("Money");
    Tap("Shop");
    WaitForText("1.99€");
    Buy("coins_600");
    // Killed before Collect is tapped: the coins must already be saved when the chest appears.
    Kill();

    LaunchToMenu();
    EXPECT_EQ(Wallet("Money"), coins + 600);
    Tap("Coins");
    Buy("coins_250");
    Tap("Collect");
    WaitForPopupToClose("ChestPopUp");
    Wait(1);
    EXPECT_TRUE(Sees(std::to_string(coins + 850)));
    Tap("Close");
    Wait(1.5);
    EXPECT_THAT(Popups(), IsEmpty()) << "a buyer is not offered free coins";
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(Shop, AHintWithoutCoinsLeadsToTheShopAndTheLevelGoesOn) {
    // At 500 coins a hint costs more than the player owns in level 3, so the tap on Hint below
    // leads to the shop.
    SetRemote("GAME_PLAY",
              Json::Object{{"HINT_COST", 500}, {"NO_COINS_BEHAVIOUR", 1}, {"NUM_LEVELS_END_GAME_CORVEL", 3}});
    SetRemote("PROGRESSION", Json::Object{{"PROGLVL_STARTER_KIT_LEVEL", 2}, {"PROGLVL_STARTER_KIT_REWARD", "10"}});
    Reach(3);
    const int coins = Wallet("Money");
    Tap("Coins");
    WaitForText("1.99€");
    Back();
    WaitForPopupToClose("MarketPopUp");
    EXPECT_THAT(Popups(), ElementsAre("CurrencyAdsPopUp"));
    Tap("Decline");
    WaitForPopupToClose();

    Tap("Hint");
    Buy("coins_600");
    Tap("Collect");
    Tap("Close");
    WaitForPopupToClose();
    Tap("Hint");
    Wait(1);
    // One hint is paid for: the tap that led to the shop costs nothing.
    EXPECT_EQ(Wallet("Money"), coins + 600 - 500);
}

TEST_F(Shop, TheListScrollsToTheBeesAndOpensAtItsTopAgainOnTheMap) {
    LaunchToMenu();
    Tap("Shop");
    WaitForTarget("coins_250/Line/End/Buy");
    for (int swipe = 0; swipe < 2; ++swipe) Drag({{200, 750}, {200, 500}, {200, 250}});
    Wait(2);
    const int bees = Wallet("Bees");
    Buy("bees_25");
    Tap("Collect");
    WaitForPopupToClose("ChestPopUp");
    EXPECT_EQ(Wallet("Bees"), bees + 25);
    EXPECT_TRUE(CanTap("bees_25/Line/End/Buy"));
    Tap("Close");
    WaitForPopupToClose();

    Play(5);
    WaitForScene("LevelsMenu");
    Tap("Coins");
    // The first product is in reach again, so the scroll position of the earlier visit has not
    // been kept.
    WaitForTarget("coins_250/Line/End/Buy");
}

TEST_F(Shop, ASaleWonAsAPrizeCountsDownSurvivesARestartAndEndsInTheShop) {
    SetRemote("PROGRESSION", Json::Object{{"PROGLVL_STARTER_KIT_LEVEL", 2}, {"PROGLVL_STARTER_KIT_REWARD", "2d"}});
    Reach(2);
    Tap("Coins");
    WaitForText("01:59:");
    Quit();
    // The sale starts with just under two hours, so 119 minutes away leave less than one on the
    // clock.
    StayAway(TimeSpan::FromMinutes(119));

    Launch();
    GoToBoard();
    Tap("Coins");
    WaitForText("00:00:");
    Wait(1);
    EXPECT_TRUE(Sees("0.49€") && Sees("-50%"));
    const std::string before = TextOf("Countdown");
    Wait(2);
    // The clock's fields have two digits each, so an earlier text compares as greater.
    EXPECT_LT(TextOf("Countdown"), before);

    // Outlasts what is left of the sale with the shop open, which must stay open and return to the
    // full price.
    Wait(60);
    EXPECT_THAT(Popups(), ElementsAre("MarketPopUp"));
    EXPECT_TRUE(Sees("9.99€"));
    EXPECT_FALSE(Sees("0.49€") || Sees("-50%") || Sees("Sale ends"));
}

}  // namespace
}  // namespace corvel
