#include "app/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include <fmt/format.h>

#include "app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/draw/Display.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Sprite.h"
#include "platform/Window.h"
#include "platform/audio/SpeakerAudio.h"
#include "sdk/links/LinkOpener.h"
#include "ui/kit/Scenery.h"

namespace corvel {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr Clock::duration tickLength = Clock::duration(1s) / Time::framesPerSecond;
constexpr std::chrono::milliseconds pausedTickLength = 250ms;

/// For the benchmark: a line on stderr for each frame that was shown, with the steady clock's time.
void ReportShownFrames() {
    if (Display::TakeStatistics().framesDrawn == 0) return;
    const std::chrono::duration<double> now = Clock::now().time_since_epoch();
    fmt::print(stderr, "corvel: frame shown at {:.6f} s\n", now.count());
}

/// The display draws on the window for as long as this lives.
struct OpenDisplay {
    explicit OpenDisplay(Window& window) { Display::Open(window); }
    OpenDisplay(const OpenDisplay&) = delete;
    OpenDisplay& operator=(const OpenDisplay&) = delete;
    ~OpenDisplay() { Display::Close(); }
};

void RunUntilQuit(Application& application, Window& window) {
    const bool reportsFrames = Settings::Flag("log.frames", false);
    Clock::time_point lastTick = Clock::now();
    Clock::time_point nextTick = lastTick;
    while (!application.HasQuit()) {
        while (const std::optional<WindowEvent> event = window.Poll()) application.Handle(*event);
        if (!application.IsPaused()) Screen::SetSize(window.PixelSize());

        const Clock::time_point now = Clock::now();
        application.Tick(std::chrono::duration<double>(now - lastTick).count());
        lastTick = now;
        if (reportsFrames) ReportShownFrames();

        // After a slow frame the beat starts afresh: missed ticks are not made up for.
        nextTick = std::max(nextTick + tickLength, now);
        if (application.IsPaused()) {
            window.WaitForEvent(pausedTickLength);
        } else {
            std::this_thread::sleep_until(nextTick);
        }
    }
}

}  // namespace

void PlayInWindow(const Flags& flags) {
    Application application(flags);
    // The splash's background, which fills the window, is the slowest part of its first frame: it is decoded and
    // scaled while the window opens.
    Sprite::DecodeAhead(kit::moods[0], flags.size ? std::optional<Vec2>(*flags.size) : std::nullopt);
    // The speakers open while the window does: each costs the launch milliseconds.
    std::future<std::unique_ptr<AudioDevice>> speakers = std::async(std::launch::async, OpenSpeakerAudio);
    Window window({.title = "Corvel", .size = flags.size});
    const OpenDisplay display(window);
    Screen::SetSize(window.PixelSize());
    Device::SetDisplayDotsPerInch(window.DotsPerInch());
    Device::Start();
    Audio::UseSpeakers(speakers.get());
    sdk::LinkOpener::UseBrowser();

    application.Start();
    RunUntilQuit(application, window);
}

}  // namespace corvel
