#include "tests/support/Journey.h"

namespace corvel {
namespace {

using SettingsJourney = Journey;

TEST_F(SettingsJourney, SwitchesAndALanguageReachTheProfileAndEveryText) {
    const auto saved = [this](const char* name) { return Saves()["profile"]["Settings"][name].AsDouble(); };
    LaunchToMenu();
    Tap("Settings");
    WaitForTarget("Close");
    EXPECT_FALSE(CanTap("Privacy"));
    EXPECT_EQ(saved("_masterSoundVolume"), 1);
    EXPECT_EQ(saved("_masterMusicVolume"), 0);

    Tap("Sound");
    Tap("Music");
    Tap("Spanish");
    Wait(0.5);
    EXPECT_EQ(saved("_masterSoundVolume"), 0);
    EXPECT_EQ(TextOf("Title"), "Settings");
    Back();
    WaitForPopupToClose();
    EXPECT_EQ(TextOf("Play"), "Jugar");

    Kill();
    LaunchToMenu();
    EXPECT_EQ(TextOf("Play"), "Jugar");
    EXPECT_EQ(saved("_masterSoundVolume"), 0);
    EXPECT_EQ(saved("_masterMusicVolume"), 1);
}

}  // namespace
}  // namespace corvel
