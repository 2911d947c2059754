/*
 * Tests the driver that the other journeys rely on: its errors, its clock and its screenshots. Try
 * hands back an error as an answer, so that it can be examined.
 */
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "tests/support/Journey.h"

namespace corvel {
namespace {

using Driving = Journey;

TEST_F(Driving, ACommandThatCannotBeCarriedOutIsAnsweredWithAnError) {
    Launch();
    for (const char* command :
         {"dance", "wait", "wait -1", "wait soon", "tap", "tap NoSuchThing", "drag 1 2", "drag 1 2 3", "resize 0 5",
          "set tester", "set tester {", "shot /dev/null/a.png", "look twice", "until dawn"}) {
        EXPECT_TRUE(Try(command)["error"].IsString()) << command;
    }
    Pause();
    EXPECT_EQ(Try("back")["error"].AsString(), "the game is paused");
}

TEST_F(Driving, TheClockGoesOnThroughPausesAndFromLaunchToLaunch) {
    Set("time.now", "2025-06-01T08:00:00Z");
    Launch();
    // Asked once before the wait, so that the frames of the launch stay out of the next count.
    Ask("stats");
    Wait(2);
    StayAway(TimeSpan::FromHours(1));
    // Two seconds of play make up this count. The hour away adds to the clock, but hardly to the
    // frames.
    EXPECT_EQ(Ask("stats")["frames"].AsInteger(), 121);

    Kill();
    StayAway(TimeSpan::FromDays(1));
    Launch();
    // From 08:00:00, an hour and a day away and about 3 s of running, two of them in the Wait.
    EXPECT_THAT(Ask("look")["time"].AsString(), testing::StartsWith("2025-06-02T09:00:03"));
    Quit();
}

TEST_F(Driving, AShotHasTheSizeOfTheWindow) {
    Launch();
    Resize(320, 200);
    Ask("shot " + (DataFolder() / "a shot.png").string());
    EXPECT_EQ(Bitmap::Measure(Files::Read(DataFolder() / "a shot.png")), glm::ivec2(320, 200));
}

}  // namespace
}  // namespace corvel
