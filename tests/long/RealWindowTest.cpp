#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include "platform/Files.h"
#include "platform/Unicode.h"
#include "tests/support/CorvelJourney.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace corvel {
namespace {

using namespace std::chrono_literals;

/// The real game runs on the real clock: this waits for what it does, looking ten times a second.
bool Within(std::chrono::seconds limit, const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        if (condition()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return condition();
}

/// Where the first level's board is reached from a new profile's start, and the middle of each key of its keyboard by
/// its place.
struct Layout {
    std::optional<Vec2> start;
    Vec2 play;
    std::map<int, Vec2> keys;
    std::vector<Vec2> slots;
};

/// The game is the real one, in a window; the driver only shows where its buttons lie on a screen of the same size.
class RealWindow : public CorvelJourney {
protected:
    Layout Measure() {
        Layout layout;
        Launch();
        WaitForScene("Menu");
        Wait(0.6);
        if (CanTap("Start")) {
            layout.start = RectOf("Start").Center();
            Tap("Start");
        }
        WaitForTarget("Play");
        layout.play = RectOf("Play").Center();
        Tap("Play");
        GoToBoard();
        for (int place = 0; CanTap("Key" + std::to_string(place)); ++place)
            layout.keys[place] = RectOf("Key" + std::to_string(place)).Center();
        for (size_t slot = 0; slot < ToCodePoints(Answer()).size(); ++slot)
            layout.slots.push_back(RectOf("Slot" + std::to_string(slot)).Center());
        Kill();
        std::filesystem::remove_all(DataFolder());
        return layout;
    }

    void Click(Vec2 point) {
        ChildProcess("/usr/bin/xdotool",
                     {"mousemove", "--window", window, std::to_string(static_cast<int>(point.x)),
                      std::to_string(static_cast<int>(point.y)), "mousedown", "1", "sleep", "0.05", "mouseup", "1"},
                     scratch / "xdotool")
            .Finish();
    }

    Json OpenedLevel() {
        const Json session = ReadSave("SessionFile.dat");
        return session.IsNull() || session["KeyboardCharacters"].AsArray().empty() ? Json() : session;
    }

    size_t LevelsWon() {
        const Json profile = ReadSave("ProfileFile.dat");
        return profile.IsNull() ? 0 : profile["_LevelHistory"].AsArray().size();
    }

    /// Until a screen is ready a click is lost, so each step is clicked again until it shows in the saves. Where a
    /// button was there is then nothing to click, and letters that landed out of turn are taken back.
    bool WinTheFirstLevel(const Layout& layout) {
        Json session;
        const bool opened = Within(60s, [&] {
            if (layout.start) Click(*layout.start);
            std::this_thread::sleep_for(500ms);
            Click(layout.play);
            return Within(3s, [&] { return !(session = OpenedLevel()).IsNull(); });
        });
        if (!opened) return false;

        const std::u32string answer = ToCodePoints(session["_Parameters"]["Word"].AsString());
        const size_t given = session["FreeChars"].AsArray().size();
        return Within(60s, [&] {
            for (const Vec2 slot : layout.slots) Click(slot);
            std::this_thread::sleep_for(500ms);
            std::vector<int> used;
            for (const char32_t letter : answer.substr(given)) {
                for (const Json& key : session["KeyboardCharacters"].AsArray()) {
                    const int place = static_cast<int>(key["_KeyBoard_Position"].AsInteger());
                    if (ToCodePoints(key["_Char"].AsString()) != std::u32string(1, letter) ||
                        std::ranges::count(used, place) > 0)
                        continue;
                    used.push_back(place);
                    Click(layout.keys.at(place));
                    std::this_thread::sleep_for(300ms);
                    break;
                }
            }
            return Within(2s, [&] { return LevelsWon() == 1; });
        });
    }

    TempFolder scratch;
    std::string window;
};

TEST_F(RealWindow, TheFirstLevelIsWonWithTheMouseAndTheWinIsSaved) {
    const Layout layout = Measure();
    ASSERT_FALSE(layout.keys.empty());

    setenv("ALSOFT_DRIVERS", "null", 1);
    // The system's graphics and desktop libraries never free some of what they allocate.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    const VirtualDisplay display;
    ChildProcess game("corvel",
                      {"--data", DataFolder(), "--size", "540x960", "--seed", "1", "--set", "device.online=false",
                       "--set", "time.source=\"stand-in\""},
                      scratch / "stderr");
    ChildProcess search("/usr/bin/timeout", {"120", "xdotool", "search", "--sync", "--name", "^Corvel$"},
                        scratch / "search");
    window = search.ReadLine().value_or("");
    const bool shown = search.Finish() == 0;

    const bool won = shown && WinTheFirstLevel(layout);
    if (won) {
        VirtualDisplay::AskToClose(window);
    } else {
        game.SendSignal(SIGTERM);
    }
    EXPECT_EQ(game.Finish(), 0);
    ASSERT_TRUE(shown) << "no window was shown";
    ASSERT_TRUE(won) << "the first level was not won";
    const Json profile = ReadSave("ProfileFile.dat");
    ASSERT_EQ(profile["_LevelHistory"].AsArray().size(), 1U);
    EXPECT_EQ(profile["_LevelHistory"].AsArray()[0]["Parameters"]["ID"].AsInteger(), 1);
    EXPECT_THAT(Files::Read(scratch / "stderr"), testing::Not(testing::HasSubstr("corvel:")));
}

}  // namespace
}  // namespace corvel
