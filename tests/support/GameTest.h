#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "tests/support/PopUpTest.h"
#include "tests/support/TempFolder.h"

namespace corvel {

class Profile;

/// The whole game inside the test's own process, for a test that has to call or read what a player cannot. An error
/// that the game reports fails the test unless it is taken.
class GameTest : public PopUpTest {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts with a new profile, and goes past the welcome to the menu.
    void Launch();
    /// Only has the first scene open in the next frame.
    void Start() { application.Start(); }
    /// Gives the seconds that it took. Fails the test after 30 seconds of the game's time.
    static double RunUntil(const std::function<bool()>& condition);

    static Profile& Player();
    static int Held(const std::string& currency);
    static int Coins() { return Held("Money"); }
    static bool IsOpen(const std::string& alias) { return PopUp::IsAdvancedPopUpActive(alias); }
    /// The errors that the game has reported since the last call.
    std::vector<std::string> TakeReports();

private:
    TempFolder data;
    Application application;
    size_t reportsTaken = 0;
};

}  // namespace corvel
