/*
 * Checks how the application passes window changes, input and quitting on to the scene, and how
 * the program starts and stops. The first tests tick an application inside the test process, with
 * a component that writes down what it hears, so one string shows both the events and their order.
 * The later ones check what a failed start reports and run the real program as a child process,
 * judged by its exit code and its error output.
 */
#include <csignal>

#include <fmt/format.h>

#include "app/Application.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Strings.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace corvel {
namespace {

using testing::HasSubstr;

class Witness : public Component {
public:
    // Reading empties the record, so each check sees only what came after the one before.
    std::string Heard() { return Join(std::exchange(heard, {}), ", "); }

protected:
    void OnFrame() override { heard.push_back(fmt::format("frame {}", Time::RealDelta())); }
    void OnPause(bool paused) override { heard.emplace_back(paused ? "paused" : "not paused"); }
    void OnFocus(bool focused) override { heard.emplace_back(focused ? "focus" : "no focus"); }
    void OnQuit() override { heard.emplace_back("quit"); }

private:
    std::vector<std::string> heard;
};

class ApplicationTest : public EngineTest {
protected:
    // The order of these members matters: the application is built with the folder's path, and the
    // witness is added once the application exists. Destruction runs the other way, so the folder
    // outlives the application.
    TempFolder folder;
    Application application{Flags{.data = folder.Path()}};
    Witness& witness = Scenes::Kept().AddChild("Witness").Add<Witness>();
};

TEST_F(ApplicationTest, MinimisingStopsFramesWhileRealTimeGoesOn) {
    application.Tick(1);
    application.Handle(WindowChange::Restored);
    EXPECT_EQ(witness.Heard(), "frame 1, not paused");

    application.Handle(WindowChange::Minimised);
    application.Handle(Key::Back);
    // This tick reaches no component, but its time is kept: the next frame reports 60 + 1 = 61
    // seconds. The key pressed while minimised must not show up in that frame.
    application.Tick(60);
    application.Handle(WindowChange::Restored);
    application.Tick(1);
    EXPECT_EQ(witness.Heard(), "paused, not paused, frame 61");
    EXPECT_FALSE(Input::KeyWentDown(Key::Back));
}

TEST_F(ApplicationTest, LosingTheFocusReleasesThePointerAndPausesNothing) {
    application.Handle(FingerEvent{});
    application.Tick(1);
    // Drops what the set-up caused, so that the last check covers the change of focus alone.
    witness.Heard();
    application.Handle(WindowChange::FocusLost);
    application.Tick(1);
    // No event lifted the finger, so the release can only come from the loss of focus.
    EXPECT_TRUE(Input::PointerWentUp());
    application.Handle(WindowChange::FocusGained);
    EXPECT_EQ(witness.Heard(), "no focus, frame 1, focus");
}

TEST_F(ApplicationTest, QuittingIsAnnouncedOnceAfterTheFocusIsLost) {
    Engine::RequestQuit();
    application.Tick(1);
    // The quit has already been carried out in the tick before. A second request and another tick
    // must add nothing to the record.
    application.Handle(WindowChange::CloseRequested);
    application.Tick(1);
    EXPECT_EQ(witness.Heard(), "frame 1, not paused, no focus, quit");
}

TEST(StartUp, MissingAssetsAreNamed) {
    const TempFolder empty;
    Folders::SetAssets(empty.Path());
    EXPECT_THAT([&] { Application(Flags{.data = empty.Path()}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(empty.Path())));
}

TEST(StartUp, WhatStopsTheGameIsSaidInOneLine) {
    // Without these variables the program finds no display even when the tests run on a desktop,
    // which the last case relies on. Its flags are valid, so that it gets as far as opening the
    // window.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
    const TempFolder data;
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--colour"}, "--colour"},
        {{"--size", "540"}, "--size"},
        {{"--size", "0x960"}, "--size"},
        {{"--seed", "x"}, "--seed"},
        {{"--set", "tester"}, "KEY=JSON"},
        {{"--set", "device.safe_area=[0,"}, "not JSON"},
        {{"--data", "/dev/null/saves"}, "/dev/null/saves"},
        {{"--data", data.Path()}, "no display"},
    };
    for (const auto& [flags, complaint] : cases) {
        const TempFolder scratch;
        EXPECT_THAT(ChildProcess("corvel", flags, scratch / "stderr").Finish(), testing::AnyOf(1, 2)) << complaint;
        // Splitting at line ends gives the message and an empty rest, which proves that there is
        // just one line and that it is terminated.
        EXPECT_THAT(Split(Files::Read(scratch / "stderr"), '\n'), testing::ElementsAre(HasSubstr(complaint), ""));
    }
}

TEST(StartUp, TheRealWindowOpensAndASignalClosesItCleanly) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    // The system's graphics and desktop libraries never free some of what they allocate.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    const VirtualDisplay display;
    // The search waits until a window with exactly this title appears, and gives up after 120
    // seconds. The signal is thus sent to a game that is already showing its window.
    const std::vector<std::string> findWindow{"120", "xdotool", "search", "--sync", "--name", "^Corvel$"};
    for (const int number : {SIGINT, SIGTERM}) {
        const TempFolder data;
        ChildProcess game("corvel", {"--data", data.Path(), "--set", "time.source=stand-in"}, data / "stderr");
        EXPECT_EQ(ChildProcess("/usr/bin/timeout", findWindow, "/dev/null").Finish(), 0);
        game.SendSignal(number);
        // An exit code of 0 shows that the signal was handled and the program left by itself,
        // instead of being killed.
        EXPECT_EQ(game.Finish(), 0) << number;
        EXPECT_THAT(Files::Read(data / "stderr"), testing::Not(HasSubstr("corvel:")));
    }
}

}  // namespace
}  // namespace corvel
