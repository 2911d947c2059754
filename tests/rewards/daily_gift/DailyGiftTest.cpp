/*
 * Covers the daily gift from the remote schedule to the payment and the panel that shows it.
 * UseSchedule puts in a list of gifts and the stored day, the manager pays and moves the index on,
 * and States asks for the state of each row as the panel would see it. The index may lie outside
 * the schedule, and whether today's gift has been given is kept apart from it, so both have to be
 * set up for a row to come out right. The panel tests depend on exact times, counted from
 * OpenPanel's own 1.2 seconds.
 */
#include "core/remote_config/RemoteConfigManager.h"
#include "engine/widgets/ScrollView.h"
#include "game/profile/Profile.h"
#include "rewards/daily_gift/DailyGiftManager.h"
#include "rewards/daily_gift/DailyGiftPanelUI.h"
#include "tests/support/GameTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum DailyGiftStateEnum;

class DailyGifts : public GameTest {
protected:
    DailyGifts() { Launch(); }

    static DailyGiftManager_Template& Manager() { return *DailyGiftManager::i(); }
    static DailyGiftData& Settings() { return *RemoteConfigManager::DailyGift(); }
    static bool IsPanelOpen() { return IsOpen(PopUp::DAILYGIFT_ADV_POPUP); }

    static void UseSchedule(const std::string& gifts, int nextIndex = 0) {
        Settings().dailyGifts = gifts;
        // The manager works from a parsed list, so new text has no effect until it is scheduled.
        Manager().DoSchedule();
        Player().SetNextGiftIndex(nextIndex);
    }

    static void OpenPanel() {
        PopUp::ShowAdvancedPopUp(PopUp::DAILYGIFT_ADV_POPUP);
        RunSeconds(1.2);
    }

    static std::vector<DailyGiftStateEnum> States(int days) {
        std::vector<DailyGiftStateEnum> states;
        states.reserve(days);
        for (int day = 0; day < days; ++day) {
            // A row's state depends on whether the one before it is opened, so the days must be
            // asked in order. The test for day 0 also keeps back() off an empty list.
            states.push_back(DailyGiftSlate::DecideState(day, days, day > 0 && states.back() == Opened));
        }
        return states;
    }
};

TEST_F(DailyGifts, AClaimPaysItsDayAndMovesOn) {
    struct Case {
        int stored, resetOnFinish, paid, next;
    };
    for (const Case& c :
         {Case{0, 0, 10, 1}, {-3, 0, 10, 1}, {2, 1, 30, 0}, {2, 0, 30, 3}, {3, 0, 30, 3}, {9, 1, 30, 0}}) {
        UseSchedule("10,20,30", c.stored);
        Settings().resetOnFinish = c.resetOnFinish;
        const int before = Coins();
        Manager().GivePlayerDailyGift(false);
        EXPECT_EQ(Coins() - before, c.paid) << c.stored;
        EXPECT_EQ(Player().NextGiftIndex(), c.next) << c.stored;
        EXPECT_FALSE(Manager().isGiftReady());
    }
}

TEST_F(DailyGifts, AClaimFromTheShopShowsNoChestAndAlwaysStartsOver) {
    UseSchedule("10,20", 1);
    Settings().resetOnFinish = 0;
    const int before = Coins();
    Manager().GivePlayerDailyGift_fromMarket({0, 0});
    EXPECT_EQ(Coins() - before, 20);
    // The reset is off, yet the index goes back to 0. An ordinary claim would have left it at 2.
    EXPECT_EQ(Player().NextGiftIndex(), 0);
    EXPECT_FALSE(IsOpen(PopUp::CHEST_ADV_POPUP));
}

TEST_F(DailyGifts, TheScheduleFollowsARemoteUpdate) {
    EXPECT_EQ(Manager().DailyGiftScheduleList().size(), 7U);
    Settings().dailyGifts = "1,2";
    // Changing the model does not announce itself, so the event is raised by hand.
    RemoteConfigManager::OnUpdated.Raise();
    RunSeconds(0.4);
    EXPECT_EQ(Manager().DailyGiftScheduleList().size(), 2U);
}

TEST_F(DailyGifts, TheLastDayIsOpenedOnlyOnceItHasBeenGiven) {
    Player().SetNextGiftIndex(1);
    EXPECT_THAT(States(3), ElementsAre(Opened, ToOpen, Locked));
    // The stored index of 1 is past the end of a single day, which stays open to claim because it
    // has not been given.
    EXPECT_THAT(States(1), ElementsAre(ToOpen));
    Player().SetNextGiftIndex(3);
    EXPECT_THAT(States(3), ElementsAre(Opened, Opened, ToOpen));

    // From here on today's gift counts as given: the last day turns to opened, and a day whose
    // turn is next is locked until tomorrow.
    Manager().UpdateLastGivenTime();
    EXPECT_THAT(States(3), ElementsAre(Opened, Opened, Opened));
    Player().SetNextGiftIndex(2);
    EXPECT_THAT(States(3), ElementsAre(Opened, Opened, LockedIsNext));
}

TEST_F(DailyGifts, TodaysRowIsScrolledIntoViewUprightAndWide) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, {1920, 1080}}) {
        Resize(width, height);
        // Of seven days the last belongs at 1 and the first at 0. Day 3 comes out at 0.66, and at
        // the same place in both orientations.
        for (const auto& [day, position] : {std::pair{6, 1.0F}, {0, 0.0F}, {3, 0.66F}}) {
            Player().SetNextGiftIndex(day);
            OpenPanel();
            const Ref<ScrollView> list = Scenes::Find<DailyGiftPanelUI>()->scrollRect;
            EXPECT_NEAR(list->NormalizedPosition().y, position, 0.01F) << day;
        }
    }
}

TEST_F(DailyGifts, TheAutomaticPickClaimsUnlessThePanelIsClosing) {
    UseSchedule("10,20");
    Settings().autoPickTime = 2;
    const int before = Coins();
    OpenPanel();
    RunSeconds(0.6);
    // 1.8 seconds have passed since opening, so the pick at 2 falls due while the panel is on its
    // way out and must not pay.
    Back();
    RunSeconds(3);
    EXPECT_FALSE(IsPanelOpen());
    EXPECT_EQ(Coins(), before);

    OpenPanel();
    // OpenPanel has used 1.2 of the 2 seconds, which leaves 0.8.
    EXPECT_NEAR(RunUntil([] { return IsOpen(PopUp::CHEST_ADV_POPUP); }), 0.8, 0.1);
    // With the chest on top, going back must not close the panel below it.
    Back();
    RunSeconds(1);
    EXPECT_TRUE(IsPanelOpen());
    RunUntil([] { return !IsPanelOpen(); });
    EXPECT_EQ(Coins(), before + 10);
}

TEST_F(DailyGifts, ADayWithoutRewardsStillClosesThePanel) {
    UseSchedule("");
    OpenPanel();
    Tap("Collect");
    // The chest reports that it has nothing to show, and the panel must not go on waiting for it.
    RunUntil([] { return !IsPanelOpen(); });
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("Amount of Data is 0")));
}

}  // namespace
}  // namespace corvel
