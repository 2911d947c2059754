/*
 * Plays the moments of leaving and returning to the game and checks which notifications are
 * scheduled, in what order and for when. LeaveWith sets a remote plan, takes the focus away and
 * reads the result back from the file that holds the schedule. The remaining tests cover systems
 * that are not supported, plans with gaps, the plan that comes with the game, and a player who has
 * switched notifications off.
 */
#include <fmt/core.h>

#include "core/remote_config/RemoteConfigManager.h"
#include "engine/Engine.h"
#include "engine/device/Settings.h"
#include "game/profile/Profile.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "services/notifications/NotificationController.h"
#include "services/notifications/NotificationPayload.h"
#include "tests/support/GameTest.h"
#include "tests/support/RemoteModels.h"

namespace corvel {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class NotificationsTest : public GameTest {
protected:
    static std::vector<sdk::Notification> Scheduled() {
        // No file counts as an empty schedule.
        const std::string text = Files::TryRead(Folders::Data() / "notifications.json").value_or("[]");
        return FromJson<std::vector<sdk::Notification>>(Json::Parse(text));
    }

    /// What leaving the game schedules under this plan, as "Coins 2".
    static std::vector<std::string> LeaveWith(std::string_view plan) {
        UseRemoteText("NOTIFICATIONS", plan);
        Engine::NotifyFocus(false);
        std::vector<std::string> lines;
        for (const sdk::Notification& notification : Scheduled()) {
            const auto payload = NotificationPayload_primary::Parse(notification.data).value();
            lines.push_back(fmt::format("{} {}", payload.type, payload.hours));
        }
        return lines;
    }
};

TEST_F(NotificationsTest, NeedAndroidFromLevel19) {
    // Support needs both an Android name and an API number of at least 19. A missing number counts
    // as unsupported, and 28 does not help a system that is not Android.
    const std::pair<const char*, bool> systems[] = {{"Android OS 9 / API-28 (x)", true},
                                                    {"Android OS 4.4 / API-19", true},
                                                    {"Android OS 4.3 / API-18", false},
                                                    {"Android OS 9", false},
                                                    {"Linux API-28", false}};
    for (const auto& [system, supported] : systems) {
        Settings::Set("device.os", system);
        EXPECT_EQ(NotificationController::CheckApiLevel(), supported) << system;
    }
    // The loop leaves the last system set, which is unsupported, so the game runs on that one.
    Launch();
    Engine::NotifyFocus(false);
    EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(NotificationsTest, LeavingSchedulesInHourOrderFromTheStartAndReturningCancels) {
    Launch();
    // The plan is sorted by hour, and entries for the same hour keep their order, so Hint stays
    // ahead of Coins at 2. "None" schedules nothing.
    EXPECT_THAT(LeaveWith(R"({"sets": [], "schedule": [{"hours": 48, "not": "Coins"}, {"hours": 2, "not": "Hint"},
                                                       {"hours": 2, "not": "Coins"}, {"hours": 3, "not": "None"}]})"),
                ElementsAre("Hint 2", "Coins 2", "Coins 48"));
    // The hours run from the time of connecting, not from the moment of leaving.
    EXPECT_EQ(Scheduled().at(0).deliveryTime, NotificationController::ConnectedTime.AddHours(2));
    // Quitting follows the loss of focus and must not schedule the same three again.
    Engine::NotifyQuit();
    EXPECT_THAT(Scheduled(), SizeIs(3));
    EXPECT_THAT(Player().ScheduledNotificationIDs, ElementsAre(160, 140, 141));

    Engine::NotifyFocus(true);
    EXPECT_THAT(Scheduled(), IsEmpty());
    // The ids in the profile go together with the notifications, so no stale ones are left to
    // cancel.
    EXPECT_THAT(Player().ScheduledNotificationIDs, IsEmpty());
}

TEST_F(NotificationsTest, ASetGivesEachKeyBeforeAnyComesAgain) {
    Launch();
    // Six entries give three notifications: those that name the empty set, the set with only
    // "None", or nothing at all are skipped.
    const std::vector<std::string> lines = LeaveWith(R"({
        "sets": [{"id": "s", "nots": "Hint,Coins"}, {"id": "empty"}, {"id": "unknown", "nots": "None"}],
        "schedule": [{"hours": 1, "not": "s"}, {"hours": 1, "not": "s"}, {"hours": 2, "not": "s"},
                     {"hours": 3, "not": "empty"}, {"hours": 3, "not": "unknown"}, {"hours": 3}]})");
    ASSERT_THAT(lines, SizeIs(3));
    // The first two draws use up both keys of the set, in either order. The third starts a new
    // round, so it may be either.
    EXPECT_THAT(std::span(lines).first(2), testing::UnorderedElementsAre("Hint 1", "Coins 1"));
    EXPECT_THAT(lines[2], AnyOf("Hint 2", "Coins 2"));
}

TEST_F(NotificationsTest, ABrokenPlanIsReported) {
    Launch();
    EXPECT_THAT(LeaveWith(R"({"schedule": [{"hours": 2, "not": "Coins"}]})"), IsEmpty());
    EXPECT_THAT(LeaveWith(R"({"sets": []})"), IsEmpty());
    // Only the entry with zero hours is dropped. A missing "sets" or "schedule", as above, drops
    // the whole plan.
    EXPECT_THAT(LeaveWith(R"({"sets": [], "schedule": [{"hours": 0, "not": "Hint"}, {"hours": 2, "not": "Coins"}]})"),
                ElementsAre("Coins 2"));
    EXPECT_THAT(TakeReports(),
                ElementsAre(HasSubstr("\"sets\""), HasSubstr("\"schedule\""), HasSubstr("[not: Hint hours: 0]")));
}

TEST_F(NotificationsTest, TheShippedPlanIsWholeAndOutlastsTheSweepOfAPlayerWhoLeftAtOnce) {
    Start();
    RunUntil(NotificationController::Initialized);
    // Leaves as soon as the controller is ready, while the start of the game is still going on.
    // The six seconds after that must not remove what was scheduled.
    Engine::NotifyFocus(false);
    RunSeconds(6);
    // Each entry of the plan has to yield a notification, so one with an unknown key would show up
    // as a smaller number.
    EXPECT_THAT(Scheduled(), SizeIs(RemoteConfigManager::NotificationsSettings()->schedule->size()));
    for (const sdk::Notification& each : Scheduled()) EXPECT_THAT(each.title + each.body, Not(HasSubstr("<")));
}

TEST_F(NotificationsTest, NothingIsScheduledForAPlayerWhoSwitchedThemOff) {
    Launch();
    Tap("Settings");
    // Lets the settings window come to rest before the next tap.
    Settle();
    Tap("Notifications");
    Settle();
    Engine::NotifyFocus(false);
    EXPECT_THAT(Scheduled(), IsEmpty());
}

}  // namespace
}  // namespace corvel
