/*
 * Moves a virtual clock through March 2024 and checks when a timed activity is available, when it
 * counts as missed and how long it has to wait. The getter and setter given to the activities
 * share lastGiven, so a time stored by an activity is what its next check reads. GoTo sets zone
 * and clock first and then makes the TimeSystem update.
 */
#include "core/time_system/TimeSystem.h"
#include "core/time_system/TimedActivity.h"
#include "core/time_system/TimedActivity_Hours.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "platform/DeviceClock.h"
#include "tests/support/EngineTest.h"

namespace corvel {
namespace {

using Availability = TimedActivity::Availability;

class TimedActivityTest : public EngineTest {
protected:
    TimedActivityTest() {
        Device::Simulate();
        // GoTo reaches this component through TimeSystem::i(), so it has to exist before the first
        // move.
        Scenes::AddNode("Clock").Add<TimeSystem>();
    }

    /// Goes to that GMT time in March 2024, with a trusted clock that knows it.
    static void GoTo(int day, int hour, int zone = 0) {
        Settings::Set("device.zone", zone);
        DeviceClock::UseVirtual(DateTime(2024, 3, day, hour));
        // Comes after the zone and the clock so that the update takes in both.
        TimeSystem::i()->DoUpdateNow(true);
        RunFrames();
    }

    TimeState lastGiven;
    TimedActivity::TimeGetter getter = [this] { return lastGiven; };
    TimedActivity::TimeSetter setter = [this](const TimeState& time) { lastGiven = time; };
};

TEST_F(TimedActivityTest, OnceADayGoesByTheGmtDateInEveryZone) {
    struct Case {
        const char* reset;
        int zone, day, hour;
        Availability expected;
        double hoursLeft;
    };
    // Hours left are counted to a reset and turn negative once it has passed. At 15:00 with a
    // midnight reset 9 remain; at 09:00 on the 12th the value is -9, counted from that day's
    // midnight, and the whole 11th went by unused, hence missed. In zone -5, 01:00 on the 11th is
    // still the 10th on the device, and -13 reaches back to 12:00 on the 10th.
    const Case cases[] = {
        {"00:00", 0, 10, 15, {}, 9},
        {"00:00", 0, 11, 1, {.available = true}, -1},
        {"", 0, 11, 1, {.available = true}, -1},
        {"00:00", 0, 12, 9, {.available = true, .missed = true}, -9},
        {"12:00", 0, 11, 8, {}, 4},
        {"12:00", 0, 11, 12, {.available = true}, 0},
        // The device's date is not the GMT one in these.
        {"12:00", -5, 11, 1, {.available = true}, -13},
        {"00:00", 9, 11, 20, {.available = true}, -20},
        {"00:00", 9, 10, 20, {}, 4},
        {"00:00", -11, 10, 10, {}, 14},
    };
    // Set once for all cases, which therefore rely on checking and asking for the remaining time
    // leaving the stored time alone.
    lastGiven.GMTTime = DateTime(2024, 3, 10, 9);
    for (const auto& [reset, zone, day, hour, expected, hoursLeft] : cases) {
        SCOPED_TRACE(fmt::format("reset {}, zone {}, day {}, hour {}", reset, zone, day, hour));
        GoTo(day, hour, zone);
        TimedActivity activity(reset, getter, setter);
        EXPECT_EQ(activity.CheckActivityAvalability(), expected);
        EXPECT_EQ(activity.TimeUntilNextActivity().TotalHours(), hoursLeft);
    }
}

TEST_F(TimedActivityTest, TheEventComesOncePerTurnAndNeverFromTheFirstCheck) {
    GoTo(10, 9);
    std::vector<bool> firstChecks;
    std::vector<bool> events;
    // Nothing has been given yet, so the first check finds a missed turn. It goes to the callback
    // passed here and not to the event, which has no listener until after construction.
    TimedActivity activity([] { return "00:00"; }, getter, setter, false, true,
                           [&](bool missed) { firstChecks.push_back(missed); });
    activity.OnActivityIsAvalaible.AddUnowned([&](bool missed) { events.push_back(missed); });
    GoTo(10, 10);
    // Stores 10:00 on the 10th through the setter, which uses up that day's turn.
    activity.UpdateLastGivenTime();
    EXPECT_FALSE(activity.IsActivityAvalaible);
    GoTo(11, 1);
    // Still the same turn as an hour before, so no second event may come.
    GoTo(11, 2);
    EXPECT_THAT(firstChecks, testing::ElementsAre(true));
    EXPECT_THAT(events, testing::ElementsAre(false));
}

TEST_F(TimedActivityTest, TheHoursKindUsesItsOwnRuleFromTheFirstCheck) {
    GoTo(10, 10);
    // Construction stores 10:00 as the given time, so three hours make 13:00 the next turn: 12:00
    // is too early, 13:00 sharp is available, and one frame later it already counts as missed.
    TimedActivity_Hours activity(3, "00:00", getter, setter, true, false);
    GoTo(10, 12);
    EXPECT_EQ(activity.CheckActivityAvalability(), Availability());
    GoTo(10, 13);
    EXPECT_FALSE(activity.IsActivityAvalaible) << "it does not check by itself";
    EXPECT_EQ(activity.CheckActivityAvalability(), Availability{.available = true});
    RunFrames();
    EXPECT_TRUE(activity.CheckActivityAvalability().missed);
    // By the once-a-day rule the 10th would be used up already. Being available straight after
    // construction shows that the first check used the hours rule.
    EXPECT_TRUE(TimedActivity_Hours(3, "00:00", getter, setter, false, false).IsActivityAvalaible);
}

}  // namespace
}  // namespace corvel
