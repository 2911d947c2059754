#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/Rect.h"
#include "engine/json/Json.h"
#include "platform/TimeSpan.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace corvel {

/// Plays the real game as a player would. Each launch is a process of its own, on one data folder and one virtual
/// clock that goes on from launch to launch. Points are window pixels from the top left; the window is 540 by 960.
///
/// A step that cannot be taken ends the test, and an error that the game logs fails it unless it is taken. A failed
/// journey prints its steps and the last screen.
class Journey : public testing::Test {
protected:
    // The world around the game. Settings act at once and hold for later launches too.

    void Set(const std::string& key, const Json& value);
    /// What the remote configuration service will answer for this key when next asked.
    void SetRemote(const std::string& key, const Json& value);
    /// Before the first launch: the new player gets no daily gift until tomorrow.
    void PostponeGift();
    void Resize(int width, int height);
    std::filesystem::path DataFolder() const { return folder / "data"; }
    /// Replaces a save and its twin, for the next launch to find.
    void WriteSave(const std::string& fileName, const Json& record);
    /// The record in that one file, decrypted; null if it cannot be read.
    Json ReadSave(const std::string& fileName);

    // Coming and going.

    void Launch();
    /// Goes on to the menu, and past its welcome if there is one.
    void LaunchToMenu();
    /// Closes the window, so the game saves.
    void Quit();
    /// Stops the game without warning.
    void Kill();
    void Restart();
    void Pause() { Ask("pause"); }
    void Resume() { Ask("resume"); }
    /// Lets time pass at no cost: with the game paused if it is running, or else before its next launch.
    void StayAway(TimeSpan span);

    // Acting.

    /// By name or end of path. Waits until that target is there, uncovered and enabled.
    void Tap(const std::string& name);
    /// The target whose whole text this is, waiting for it likewise.
    void TapText(const std::string& text);
    /// At once, whatever is there.
    void TapAt(Vec2 point);
    void Drag(const std::vector<Vec2>& points);
    /// Wins that many levels, dealing with whatever opens, and stops as the next scene begins.
    void Play(int levels) { Ask("play " + std::to_string(levels)); }
    /// Deals with whatever opens until a level can be played.
    void GoToBoard() { Play(0); }
    void Back() { Ask("back"); }

    // Waiting. Each gives up after 30 seconds of the game's time.

    void Wait(double seconds);
    void WaitForScene(const std::string& name) { Ask("until scene " + name); }
    void WaitForPopup(const std::string& name) { Ask("until popup " + name); }
    /// Without a name, until none is open.
    void WaitForPopupToClose(const std::string& name = "") { Ask("until no popup " + name); }
    void WaitForText(const std::string& piece) { Ask("until text " + piece); }
    void WaitForTarget(const std::string& name) { Ask("until target " + name); }
    void WaitUntil(const std::string& what, const std::function<bool()>& condition);

    // Looking.

    std::string Scene() { return Ask("look")["scene"].AsString(); }
    std::vector<std::string> Popups();
    std::vector<std::string> Texts();
    /// Whether a visible text holds this piece.
    bool Sees(const std::string& piece);
    /// Whether a sprite of this name is visible.
    bool SeesPicture(const std::string& sprite);
    /// Whether a sound of this alias is playing.
    bool Hears(const std::string& alias);
    bool CanTap(const std::string& name);
    /// Of a visible target or text, by its name in `look` or by its node's name alone.
    std::string TextOf(const std::string& name) { return Find(name)["text"].AsString(); }
    Rect RectOf(const std::string& name);
    /// Saves build/shots/<name>.png.
    void Shot(const std::string& name);

    /// The "profile" and the "session", as they would be saved now.
    Json Saves() { return Ask("saves"); }
    /// What a stand-in was asked in this launch, oldest first: objects with "call" and the arguments.
    std::vector<Json> Calls(const std::string& service, const std::string& call = "");
    /// The errors that the engine has logged, and those that the game has reported, since the last call.
    std::vector<std::string> TakeErrors();
    /// Whether the game has ended itself. `Quit` or `Restart` may still follow.
    bool HasQuit() { return Ask("look").Find("quit") != nullptr; }

    /// Any command of the driver. `Ask` ends the test if the answer is an error; `Try` hands it over.
    Json Ask(const std::string& command);
    Json Try(const std::string& command);

    void TearDown() override;

private:
    Json Find(const std::string& name);
    void End(bool quitting);

    TempFolder folder;
    Json launchSettings = Json::Object{{"drive.measure", false}};
    Json remoteValues = Json::Object{};
    std::string windowSize = "540x960";
    std::optional<ChildProcess> game;
    std::vector<std::string> story;
    size_t errorOutputTaken = 0;
    size_t reportsTaken = 0;
};

}  // namespace corvel
