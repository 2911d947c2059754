/*
 * Runs the menu in a real window on a virtual display and clicks it with an external tool, which
 * covers the way from a system event through Input to a button. ShowFrames does the main loop's
 * work: it hands over waiting events, then runs and draws a frame. The test also checks that a
 * screen at rest is no longer drawn.
 */
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/draw/Display.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "platform/Window.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/ui/kit/Gallery.h"
#include "ui/input/TButton.h"

namespace {

// Stays set once a window has been opened, because the question comes at exit, after the tests
// have ended.
bool windowWasOpened = false;

}  // namespace

/// Asked by the leak checker at exit. The system's graphics and desktop libraries never free some of what they
/// allocate.
extern "C" int __lsan_is_turned_off() {  // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
    return windowWasOpened ? 1 : 0;
}

namespace corvel {
namespace {

/// A window that exactly covers a display of its own.
class RealWindow : public ScreenTest {
protected:
    void SetUp() override {
        windowWasOpened = true;
        window.emplace(Window::Options{.title = "Gallery", .size = glm::ivec2(540, 960)});
        Display::Open(*window);
        Screen::SetSize(window->PixelSize());
    }

    // Runs while the window still exists. The members go afterwards in reverse order, the window
    // before the display it is on.
    void TearDown() override { Display::Close(); }

    void ShowFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            while (const std::optional<WindowEvent> event = window->Poll()) {
                // Changes of the window itself are not input and are dropped here.
                if (!std::holds_alternative<WindowChange>(*event)) Input::Post(*event);
            }
            Engine::RunFrame(1.0 / Time::framesPerSecond, Display::Draw);
        }
    }

    static void Click(Vec2 point) {
        const std::string x = fmt::format("{:.0f}", point.x);
        // The engine counts upwards from the bottom, the tool downwards from the top: in a window
        // 960 high, 200 becomes 760.
        const std::string y = fmt::format("{:.0f}", Screen::Size().y - point.y);
        ASSERT_EQ(ChildProcess("/usr/bin/xdotool", {"mousemove", x, y, "click", "1"}, "/dev/null").Finish(), 0);
    }

    VirtualDisplay display;
    std::optional<Window> window;
};

TEST_F(RealWindow, AMouseClickPressesAButtonAndAStillScreenIsNotDrawn) {
    Node& menu = Scenes::AddNode("Gallery");
    Instantiate(gallery::BuildMenu, menu);
    Node& play = *menu.FindBelow("Play");
    int clicks = 0;
    play.Get<TButton>()->OnClick.AddUnowned([&clicks] { ++clicks; });
    ShowFrames(40);

    Click(CenterOf(play));
    // The click comes from another process at no fixed time, so this waits in steps of 100 ms,
    // about ten seconds at most, and stops at the first click.
    for (int tries = 0; clicks == 0 && tries < 100; ++tries) {
        window->WaitForEvent(std::chrono::milliseconds(100));
        ShowFrames(5);
    }
    EXPECT_EQ(clicks, 1);

    // Lets the pressed button come to rest; reading the count then clears it for the still frames.
    ShowFrames(30);
    EXPECT_GT(Display::TakeStatistics().framesDrawn, 0);
    ShowFrames(60);
    EXPECT_EQ(Display::TakeStatistics().framesDrawn, 0);
}

}  // namespace
}  // namespace corvel
