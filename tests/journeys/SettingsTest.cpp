/*
 * Changes the sound, the music and the language in the settings popup, and follows the changes
 * into the saved profile, the visible texts and the level history. The first journey also kills
 * the game to see that the choices last. The second checks that a change of language records a
 * level that was under way as aborted, and records nothing when there was none.
 */
#include "tests/support/Journey.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SettingsJourney = Journey;

TEST_F(SettingsJourney, SwitchesAndALanguageReachTheProfileAndEveryText) {
    const auto saved = [this](const char* name) { return Saves()["profile"]["Settings"][name].AsDouble(); };
    LaunchToMenu();
    Tap("Settings");
    WaitForTarget("Close");
    EXPECT_FALSE(CanTap("Privacy"));
    EXPECT_EQ(saved("_masterSoundVolume"), 1);
    // Sound starts on and music off, so one tap on each moves them in opposite directions and a
    // mix-up of the two would show.
    EXPECT_EQ(saved("_masterMusicVolume"), 0);

    Tap("Sound");
    Tap("Music");
    Tap("Spanish");
    Wait(0.5);
    EXPECT_EQ(saved("_masterSoundVolume"), 0);
    // The popup keeps its English title while it is open; the menu has turned Spanish once it has
    // closed.
    EXPECT_EQ(TextOf("Title"), "Settings");
    Back();
    WaitForPopupToClose();
    EXPECT_EQ(TextOf("Play"), "Jugar");

    // A kill skips the orderly end, so the choices must have been saved before it.
    Kill();
    LaunchToMenu();
    EXPECT_EQ(TextOf("Play"), "Jugar");
    EXPECT_EQ(saved("_masterSoundVolume"), 0);
    EXPECT_EQ(saved("_masterMusicVolume"), 1);
}

TEST_F(SettingsJourney, ALanguageChangeStoresALevelUnderWayAndNoOther) {
    const auto changeLanguage = [this](const char* language) {
        Tap("Settings");
        WaitForTarget("Close");
        Tap(language);
        Tap("Close");
        WaitForPopupToClose();
    };
    // Each entry as its level's id, with "aborted" after one that was left.
    const auto history = [this] {
        const Json saves = Saves();
        std::vector<std::string> entries;
        for (const Json& entry : saves["profile"]["_LevelHistory"].AsArray()) {
            entries.push_back(entry["Parameters"]["ID"].Dump() + (entry["LevelAborted"].AsBool() ? " aborted" : ""));
        }
        return entries;
    };

    PostponeGift();
    LaunchToMenu();
    changeLanguage("Spanish");
    changeLanguage("English");
    EXPECT_THAT(history(), IsEmpty());

    Play(2);
    WaitForText("Level 3");
    Tap("Back");
    WaitForScene("LevelsMenu");
    Tap("Back");
    WaitForScene("Menu");
    changeLanguage("Spanish");
    changeLanguage("English");
    // Two changes of language leave one aborted entry: the first stores level 3, and the second
    // finds no level under way.
    EXPECT_THAT(history(), ElementsAre("1", "2", "3 aborted"));

    // A level of a tile passed already, so that the new language's start of the tile keeps its entries.
    Play(3);
    WaitForScene("LevelsMenu");
    Tap("Tile1");
    WaitForTarget("Play");
    Wait(0.6);
    Tap("Level1");
    Wait(0.5);
    Tap("Play");
    WaitForScene("CorvelGame");
    Play(0);
    changeLanguage("Spanish");
    WaitForText("Nivel 6");
    // Play(3) wins levels 3 to 5, and the replayed level 1 is the one that was interrupted.
    EXPECT_THAT(history(), ElementsAre("1", "2", "3 aborted", "3", "4", "5", "1 aborted"));
}

}  // namespace
}  // namespace corvel
