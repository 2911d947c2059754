#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Settings.h"
#include "services/ads/AdManager.h"
#include "tests/support/GameTest.h"

namespace corvel {

class AdsTest : public GameTest {
protected:
    using Lines = std::vector<std::string>;

    AdsTest() { Resize(540, 960); }

    static void SetRemote(const std::string& key, std::string_view text);
    /// Gives the game these units in place of its own. Each is named by its alias, which its id ends in.
    static void UseUnits(const AdSettings& settings);
    static AdConfig Unit(const std::string& alias);

    /// Starts the game and stops once the profile is there, ahead of the ad module. With levels done, the player is a
    /// returning one.
    void LoadPlayer(int levelsDone = 0);
    void LaunchToMenu(int levelsDone = 0);
    static void SetLevelsDone(int count);
    /// Opens a scene that does nothing but make a level's pacing check, and stops once it has.
    static void EnterLevel();

    static bool Sees(std::string_view text);
    static bool SeesFullScreenAd();
    /// Waits for the button, presses it, and lets the notifications arrive.
    void CloseAd(std::string_view button = "CloseAd");

    /// The arguments of these calls to the ad network.
    static std::vector<Json> AdCalls(std::string_view call);
    /// The last piece of the unit's id for each of them.
    static Lines UnitsOf(std::string_view call);

    /// Has the event add its name to `events`.
    template <class... Args>
    void Note(Signal<Args...>& event, const std::string& name) {
        event.Add(&listener, [this, name](Args... /*args*/) { NoteEvent(name); });
    }
    Lines TakeEvents() { return std::exchange(events, {}); }

private:
    void NoteEvent(const std::string& name);

    Object listener;
    Lines events;
};

}  // namespace corvel
