/*
 * Runs the clock module on a simulated device and checks when it asks its online source, which
 * answers it accepts and what its corrected clock then says. Settings and a loopback server script
 * the source. The fixture's constructor prepares the device and the settings resource, StartModule
 * then pumps frames until loading is finished, and Query pumps them until its callback has
 * answered. Re-checks gather as letters in one string, so that a whole schedule can be compared as
 * a pattern.
 */
#include "core/bootstrap/LoadingStarters.h"
#include "core/bootstrap/VortanController.h"
#include "core/time_system/TimeSystem.h"
#include "core/time_system/TimeSystemInitialize.h"
#include "core/time_system/TimedActivity.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "sdk/Calls.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeGameFlow.h"
#include "tests/support/LoopbackServer.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class TimeSystemTest : public EngineTest {
protected:
    TimeSystemTest() {
        Device::Simulate();
        Resources::Provide(TimeSystem::prefsPathFromResources, std::make_shared<TimeSystemSettings>());
        TimeSystem::OnAutoOnlineUpdate.AddUnowned(
            [this](const TimeState&, TimeType, bool online) { rechecks += online ? 'O' : '.'; });
    }

    /// Answers how many frames the module took to report ready.
    static int StartModule() {
        // Attached before the loader's node exists, so that the controller finds the module when
        // it starts.
        AttachToInitialization<TimeSystemInitialize>();
        Scenes::AddNode("Loader").Add<VortanController>();
        int frames = 0;
        // The cap turns a module that is never ready into a result of 1000 instead of an endless
        // loop.
        for (; frames < 1000 && !VortanController::IsFinished(); ++frames) RunFrames();
        return frames;
    }

    // Asks for the time and runs frames until the callback has answered. An answer given within
    // the call itself needs no frame, and an empty result after 1000 frames equals no TimeType, so
    // the comparison in the test fails.
    static std::optional<TimeType> Query() {
        std::optional<TimeType> answer;
        TimeSystem::GetOnlineTime([&answer](const TimeState&, TimeType type) { answer = type; }, true);
        for (int frame = 0; frame < 1000 && !answer; ++frame) RunFrames();
        return answer;
    }

    static std::size_t Requests() { return sdk::Calls::Of("time_source").size(); }

    CapturedReports reports;
    /// A letter for each re-check: 'O' for an online try, '.' for another.
    std::string rechecks;
};

TEST_F(TimeSystemTest, TheServersDateCorrectsTheDeviceAndFailuresLeaveItCorrected) {
    LoopbackServer server;
    Settings::Set("device.zone", 2);
    Settings::Set("time.source", server.Address());
    server.Answer(200, "", {"Date: Sun, 06 Nov 1994 08:49:37 GMT"});
    StartModule();
    EXPECT_EQ(Query(), TimeType::GMT);
    EXPECT_EQ(TimeSystem::CreateFakeGMTTime().GMTTime, DateTime(1994, 11, 6, 8, 49, 37));
    EXPECT_EQ(TimeSystem::CreateFakeGMTTime().LocalTime, DateTime(1994, 11, 6, 10, 49, 37));

    // Each failure has its own reason, in the order of the warnings below: a 404 counts as a
    // network failure although its date is valid, a 200 given no date fails at extraction, an
    // unreadable date fails at its format, and an address of another scheme fails at sending.
    server.Answer(404, "", {"Date: Sun, 06 Nov 1994 08:49:37 GMT"});
    EXPECT_EQ(Query(), TimeType::Offline);
    server.Answer(200);
    EXPECT_EQ(Query(), TimeType::Offline);
    server.Answer(200, "", {"Date: yesterday"});
    EXPECT_EQ(Query(), TimeType::Offline);
    Settings::Set("time.source", "gopher://127.0.0.1/");
    EXPECT_EQ(Query(), TimeType::Offline);
    EXPECT_THAT(reports.Warnings(), ElementsAre(EndsWith("=> network"), EndsWith("=> date_extraction"),
                                                EndsWith("=> date_format"), EndsWith("=> Send Web Request")));
    // The year still comes from the one good answer, so four failures have not thrown the
    // correction away.
    EXPECT_EQ(TimeSystem::CreateFakeGMTTime().GMTTime.Year(), 1994);
}

TEST_F(TimeSystemTest, ASilentSourceCostsTheTimeOutAndAWarning) {
    Settings::Set("time.outcome", "silent");
    // The source never answers, yet the module reports ready after about 300 frames, and two
    // time-outs have been warned of by then.
    EXPECT_NEAR(StartModule(), 5 * 60, 10);
    EXPECT_THAT(reports.Warnings(), ElementsAre(EndsWith("=> timeout"), EndsWith("=> timeout")));
}

TEST_F(TimeSystemTest, WithoutTheComponentOrANetworkNothingWaits) {
    // Asked before StartModule, so no component exists yet. The answer is Offline, and the count
    // of requests below shows that this query sent none either.
    EXPECT_EQ(Query(), TimeType::Offline);
    Settings::Set("device.online", false);
    EXPECT_LT(StartModule(), 10);
    EXPECT_EQ(Requests(), 0);
    EXPECT_THAT(reports.Warnings(), testing::IsEmpty());
}

TEST_F(TimeSystemTest, TheSourceIsAskedOnSchedule) {
    FakeGameFlow flow;
    StartModule();
    // Drops the calls made while starting, so that the final count covers the schedule alone.
    sdk::Calls::Clear();
    // Outside a level a re-check comes every 30 seconds and each fifth goes online: 150 seconds
    // give five letters, and the extra second keeps the end clear of the boundary.
    RunSeconds(151);
    EXPECT_EQ(std::exchange(rechecks, ""), "....O");

    flow.inLevel = true;
    // In a level the re-checks come every 5 seconds and the twentieth goes online, so 100 seconds
    // give nineteen dots and one 'O'.
    RunSeconds(101);
    EXPECT_EQ(std::exchange(rechecks, ""), std::string(19, '.') + "O");

    // A loading screen takes over the online try that would be next; resuming always makes one.
    int loads = 0;
    RunSeconds(15);
    LoadingStarters::Run([&loads] { ++loads; });
    EXPECT_EQ(loads, 1);
    RunSeconds(6);
    LoadingStarters::Run([&loads] { ++loads; });
    EXPECT_EQ(loads, 1);
    // The second load is held back while the online try runs, unlike the first, which went on
    // within the call.
    RunFrames(2);
    EXPECT_EQ(loads, 2);
    Engine::NotifyPause(true);
    Engine::NotifyPause(false);
    RunFrames(2);
    EXPECT_EQ(rechecks, ".....OO");
    // One request from the menu, one from the level, one for the loading screen and one for
    // resuming.
    EXPECT_EQ(Requests(), 4);
}

TEST_F(TimeSystemTest, TicksOnWholeSecondsAlsoAfterTheClockWentBackOrAListenerFailed) {
    StartModule();
    std::vector<int> seconds;
    TimeSystem::OnTimerUpdate.AddUnowned([&seconds](DateTime time) {
        seconds.push_back(time.Second());
        // Throws only on the first tick, after noting it, so the later entries prove that a
        // failing listener stays subscribed and does not stop the timer.
        if (seconds.size() == 1) throw std::runtime_error("listener");
    });
    RunSeconds(2.5);
    // At 2.5 seconds the clock goes back 30, to second 32.5 of the minute before. That gives a
    // tick for 32 at once and one for 33 half a second later.
    Settings::Set("device.clock", -30);
    RunSeconds(1);
    EXPECT_THAT(seconds, ElementsAre(1, 2, 32, 33));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(TimeSystem::ClampDateTimeTo(DateTime(2024, 1, 1, 10, 15, 42).AddSeconds(0.123),
                                          TimeSystemUpdatePeriodEnum::EveryMinute),
              DateTime(2024, 1, 1, 10, 15));
}

TEST_F(TimeSystemTest, AClockSetADayAheadGainsNothingButARealDayDoes) {
    // Taken before the device's clock is moved, so it holds the real day.
    const TimeState granted = TimeSystem::CreateFakeGMTTime();
    Settings::Set("device.clock", 24 * 3600);
    StartModule();
    TimedActivity gift("00:00", [&granted] { return granted; }, nullptr, false, true);
    EXPECT_FALSE(gift.IsActivityAvalaible);

    Settings::Set("time.now", granted.GMTTime.AddDays(1).ToIso());
    // Long enough for one 30-second re-check to take in the new date. The flag is then read
    // without asking the activity to check.
    RunSeconds(31);
    EXPECT_TRUE(gift.IsActivityAvalaible);
}

TEST_F(TimeSystemTest, AStateIsStoredAsThreePackedDates) {
    Settings::Set("device.zone", -3);
    const TimeState state(DateTime::FromTicks(1), DateTime::Now().AddHours(1));
    const Json json = ToJson(state);
    EXPECT_EQ(json["_GMTLong"], 1);
    EXPECT_EQ(json["_LocalLong"], state.LocalTime.ToBinary());
    // Only two dates were passed in, so the third is the moment of construction. The equality
    // needs a clock that stands still between the two readings.
    EXPECT_EQ(json["_sessionFinished_binary"], DateTime::Now().ToBinary());
    EXPECT_EQ(FromJson<TimeState>(json), state);
}

}  // namespace
}  // namespace corvel
