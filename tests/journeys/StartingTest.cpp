/*
 * Starts the game in different conditions: as a new player, as a player in the EU, with a profile
 * of the old layout and with nonsense in both saves. Save files are written while the game is
 * closed, and the next launch has to make sense of them. Other journeys press the back key on the
 * splash, over popups and in the menu, where two presses quit. The last one compares the boxes of
 * everything on screen with the box of the quit toast.
 */
#include <utility>

#include "platform/Files.h"
#include "tests/support/Journey.h"

namespace corvel {
namespace {

using Starting = Journey;

// The array holds the left and top corner followed by the width and height, and not two corners.
Rect BoxOf(const Json& seen) {
    const Json::Array box = seen["rect"].AsArray();
    return Rect::FromSize(Vec2(box[0].AsDouble(), box[1].AsDouble()), Vec2(box[2].AsDouble(), box[3].AsDouble()));
}

TEST_F(Starting, ANewPlayerIsWelcomedOnce) {
    Launch();
    Wait(0.5);
    EXPECT_EQ(Scene(), "Splash");
    WaitForText("Welcome!");
    EXPECT_EQ(Scene(), "Menu");
    EXPECT_THAT(Popups(), testing::IsEmpty());
    // Both saves have a temp_ twin, and all four files must be there after the first start.
    for (const char* file : {"ProfileFile.dat", "temp_ProfileFile.dat", "SessionFile.dat", "temp_SessionFile.dat"}) {
        EXPECT_TRUE(Files::Exists(DataFolder() / file)) << file;
    }
    // The panel looks like a popup, so the back key closes it like one, and does not count towards quitting.
    Back();
    WaitForTarget("Play");
    EXPECT_FALSE(Sees("Welcome!"));
    EXPECT_FALSE(Sees("again to quit"));
    EXPECT_FALSE(CanTap("Roulette"));

    // The welcome must have been marked as seen before the kill, or the next start would show it
    // again.
    Kill();
    Launch();
    WaitForScene("Menu");
    Wait(1);
    EXPECT_FALSE(Sees("Welcome!"));
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(Starting, TheBackKeyQuitsOnlyWhenPressedTwiceInThreeSecondsWithNoPopupOpen) {
    Set("device.eu", true);
    Launch();
    WaitForPopup("GDPR");
    Wait(1);
    TapText("Allow");
    Tap("Start");
    WaitForTarget("AcceptCookies");
    Tap("Settings");
    WaitForPopup("SettingsPopUp");
    Wait(0.5);
    // This press is used up by the popup, so it must not count as the first of the two that quit.
    Back();
    WaitForPopupToClose();
    EXPECT_FALSE(Sees("again to quit"));

    Back();
    WaitForText("again to quit");
    // After 3.1 seconds the first press has expired, so the next one counts as a first again. The
    // last press follows it by 2.7 seconds, which is inside the three seconds, and quits.
    Wait(3.1);
    Back();
    Wait(2.7);
    EXPECT_FALSE(HasQuit());
    Back();
    EXPECT_TRUE(HasQuit());

    // Opening the settings dismissed the banner, which only the save at the end can have kept.
    Kill();
    LaunchToMenu();
    Wait(1);
    EXPECT_FALSE(CanTap("AcceptCookies"));
}

TEST_F(Starting, TheBackKeyOnTheSplashIsNoError) {
    Launch();
    // Early enough for the splash to be still showing, where there is nothing to go back to.
    Wait(0.1);
    Back();
    WaitForScene("Menu");
}

TEST_F(Starting, AProfileOfTheOldLayoutIsUpgradedOnce) {
    // The saved language shows Spanish texts, so the Spanish history decides: its highest tile is
    // 4, which becomes the rank below. The English history goes up to 9 and must not be used.
    WriteSave("ProfileFile.dat", Json::Parse(R"({"Saveable": true, "FirstSave": true,
        "Settings": {"ChosenLanguage": 34}, "Currency": {"_keys": ["Money"], "_values": [777]},
        "history_ES": [{"Beated": 1, "Tile": 2}, {"Beated": 1, "Tile": 4}], "history_EN": [{"Beated": 1, "Tile": 9}]})"));
    Launch();
    WaitForPopup("WhatsNewPopUp");
    Tap("Continue");
    WaitForText("Jugar");
    EXPECT_EQ(TextOf("Coins"), "777");

    Quit();
    LaunchToMenu();
    const Json profile = Saves()["profile"];
    EXPECT_EQ(profile["currentRank"].AsInteger(), 4);
    EXPECT_EQ(profile["_LevelHistory"].AsArray().size(), 15U);
    EXPECT_TRUE(profile["onlyCorvelGame"].AsBool());
}

TEST_F(Starting, SavesFullOfNonsenseStillLeadToTheMenuAndAreWrittenOver) {
    LaunchToMenu();
    Json profile = Saves()["profile"];
    Quit();
    // A rank below zero, a huge experience value and a session in a scene that does not exist: the
    // start has to replace them instead of trusting them.
    profile.Set("currentRank", -7);
    profile.Set("currentExp", 2'000'000'000);
    profile.Set("Saveable", false);
    WriteSave("ProfileFile.dat", profile);
    WriteSave("SessionFile.dat", Json::Parse(R"({"Saveable": false, "FirstSave": true, "NewSession": false,
        "_Parameters": {"ID": 3, "SceneName": "Nowhere", "Word": "SUN", "FreeChars": 9}})"));

    LaunchToMenu();
    EXPECT_TRUE(CanTap("Play"));
    // The broken session is dropped for a new one, so no level is resumed from it.
    EXPECT_TRUE(Saves()["session"]["NewSession"].AsBool());

    Play(1);
    // A level won after the repair must survive a kill, which shows that good data now stands in
    // the files.
    Kill();
    Launch();
    WaitForScene("CorvelGame");
    EXPECT_EQ(Saves()["profile"]["currentRank"].AsInteger(), 2);
}

TEST_F(Starting, TheQuitToastHidesNothingThatMustBeReadOrPressed) {
    const auto expectClear = [this](const std::string& where) {
        // A tall, a wide and a nearly square window, since the layout that clears the toast in one
        // shape may not do so in another.
        for (const auto [width, height] : {std::pair{540, 960}, {960, 540}, {720, 960}}) {
            Resize(width, height);
            Wait(1);
            Back();
            WaitForText("again to quit");
            Wait(0.5);
            // One look supplies both the toast and everything it is compared with, so all boxes
            // belong to the same moment.
            const Json screen = Ask("look");
            Rect toast;
            for (const Json& text : screen["texts"].AsArray()) {
                if (text["text"].AsString().find("again to quit") != std::string::npos) toast = BoxOf(text);
            }
            for (const char* list : {"targets", "texts"}) {
                for (const Json& seen : screen[list].AsArray()) {
                    // The version line in the menu's corner of the banner band is no loss for three seconds.
                    const bool mayHide = seen["name"].AsString() == "Version";
                    // The toast's own text is in the list too and would always overlap itself.
                    if (mayHide || seen["text"].AsString().find("again to quit") != std::string::npos) continue;
                    EXPECT_FALSE(toast.Overlaps(BoxOf(seen)))
                        << where << " at " << width << "x" << height << ": " << seen["name"].AsString();
                }
            }
            // Waits until the three seconds are over. Otherwise the Back for the next size would
            // be the second press and quit the game.
            Wait(3.5);
        }
    };
    LaunchToMenu();
    expectClear("the menu");
    Tap("Play");
    WaitForText("Which word links the two pictures?");
    expectClear("the first level");
}

}  // namespace
}  // namespace corvel
