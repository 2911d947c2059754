#pragma once

#include "tests/support/ScreenTest.h"
#include "ui/popups/PopUp.h"

namespace corvel {

/// For tests of popups inside the test's own process, in English.
class PopUpTest : public ScreenTest {
protected:
    PopUpTest();

    /// Starts the toasts and the popup manager, with the game's message boxes and these feature screens only.
    static void StartPopUps(AdvancedPopUpSettings::Templates screens = {});
    /// Long enough for a popup to enter or to leave.
    static void Settle() { RunSeconds(0.6); }
    /// As the game flow passes it on.
    static void PressBack();

    /// Checks that every visible text fits, in an upright and in a wide window, and leaves a shot of each.
    static void ExpectFitsBothWays(const std::string& shotName);
};

}  // namespace corvel
