/*
 * Checks the daily gift over several days by moving the clock with StayAway. The amounts are set
 * before the launch, and Claim measures a gift by the difference it makes to the wallet.
 */
#include "tests/support/CorvelJourney.h"

namespace corvel {
namespace {

class GiftDays : public CorvelJourney {
protected:
    GiftDays() { SetRemote("DAILYGIFT_DATA", Json::Object{{"dailyGifts", "10,20,30"}, {"startReclaimable", 1}}); }

    /// Gives the coins that it brought.
    int Claim() {
        const int before = Wallet("Money");
        Tap("Gift");
        Wait(1);
        Tap("Collect");
        WaitForPopupToClose();
        Wait(1);
        return Wallet("Money") - before;
    }
};

TEST_F(GiftDays, EachDayPaysMoreUntilOneIsSkipped) {
    LaunchToMenu();
    Wait(1);
    EXPECT_EQ(Claim(), 10);
    const std::string countdown = TextOf("GiftTimer");
    Wait(2);
    // Compared as text, which orders countdowns rightly as long as both have the same number of
    // digits.
    EXPECT_LT(TextOf("GiftTimer"), countdown);

    // The game is not quit here, so the next gift has to reach a run that is already open.
    StayAway(TimeSpan::FromDays(1));
    Wait(2);
    EXPECT_EQ(Claim(), 20);

    Quit();
    // Two days leave one unclaimed, and the row of gifts starts over at 10.
    StayAway(TimeSpan::FromDays(2));
    LaunchToMenu();
    Wait(1);
    EXPECT_EQ(Claim(), 10);
}

TEST_F(GiftDays, ANewPlayerMayHaveToWaitForTheFirst) {
    PostponeGift();
    LaunchToMenu();
    Tap("Gift");
    Wait(1);
    EXPECT_FALSE(CanTap("Collect"));
    Tap("Close");
    WaitForPopupToClose();
}

TEST_F(GiftDays, ALevelPastTheStarterKitOpensItAndGoesOn) {
    LaunchToMenu();
    Play(2);
    WaitForPopup("DailyGiftPopUp");
    Wait(1);
    Tap("Collect");
    WaitForPopupToClose("DailyGiftPopUp");
    Play(1);
    // The index counts from 0: with the first gift taken, the next is 1.
    EXPECT_EQ(Saves()["profile"]["_NextGiftIndex"], Json(1));
}

}  // namespace
}  // namespace corvel
