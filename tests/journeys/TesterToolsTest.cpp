/*
 * Uses the tester's tools the way a tester would, and checks that a player sees none of them. The
 * tester flag has to be set before the launch. The helpers then open the console or the cheats
 * from the board or the menu, act, and wait until a board is back. The tests compare the level
 * number, the saved history and the open popups with what the tool should have done.
 */
#include "tests/support/Journey.h"

namespace corvel {
namespace {

// Winning one level fewer than this leaves the player on the first board of the word mode.
constexpr int firstWordLevel = 14;

class Testing : public Journey {
protected:
    void LaunchAsTester() {
        Set("tester", true);
        LaunchToMenu();
    }

    // The fields and buttons that the tests use are further down than the console shows at first,
    // so it has to be scrolled before they can be tapped.
    void OpenConsoleAtItsEnd() {
        Tap("OpenConsole");
        Wait(0.5);
        Ask("wheel 270 480 -40");
        Wait(1);
    }

    // Fakes the levels before the given one as won. GoTo(10) therefore leaves nine entries in the
    // history and level 10 on the board.
    void GoTo(int level) {
        OpenConsoleAtItsEnd();
        Tap("LevelToFake/Value");
        Ask("type " + std::to_string(level));
        Tap("GoToLevel");
        Wait(3);
        GoToBoard();
    }

    void Cheat(const std::string& name) {
        Tap("OpenCheats");
        Tap(name);
        Wait(0.3);
    }

    // Asks the running game, while LevelsDone below reads the save, so the two can confirm each
    // other.
    int Level() { return static_cast<int>(Ask("answer")["level"].AsInteger()); }
    size_t LevelsDone() { return Saves()["profile"]["_LevelHistory"].AsArray().size(); }
};

TEST_F(Testing, APlayerHasNoneOfTheTools) {
    LaunchToMenu();
    Wait(1);
    for (const char* tool : {"OpenConsole", "OpenHistory", "AdTester"}) EXPECT_FALSE(CanTap(tool)) << tool;
    Play(firstWordLevel - 1);
    GoToBoard();
    ASSERT_EQ(Scene(), "Game");
    for (const char* tool : {"OpenConsole", "OpenCheats"}) EXPECT_FALSE(CanTap(tool)) << tool;
}

TEST_F(Testing, TheCounterFollowsTheConsole) {
    LaunchAsTester();
    Tap("OpenConsole");
    WaitForTarget("Coins/More");
    const std::string raised = std::to_string(std::stoi(TextOf("Coins/Value")) + 50);
    Tap("Coins/More");
    // Too short for a counter to roll: the console's value and the counter behind it must both
    // show the new sum at once, which makes two texts.
    Wait(0.05);
    EXPECT_EQ(std::ranges::count(Texts(), raised), 2);
    Back();
    WaitForPopupToClose();
}

TEST_F(Testing, ThePanelInTheMenuFakesAHistory) {
    LaunchAsTester();
    Tap("OpenHistory");
    Tap("Value");
    Ask("type 3");
    Tap("Apply");
    GoToBoard();
    // The number typed is the count of won levels, so the board is the one after it.
    EXPECT_EQ(Level(), 4);
}

TEST_F(Testing, LevelsAndTilesAreCompletedInBothModes) {
    LaunchAsTester();
    const auto use = [this](const char* action) {
        OpenConsoleAtItsEnd();
        Tap(action);
        Wait(4);
        GoToBoard();
    };
    GoToBoard();
    use("CompleteTile");
    // A tile here has five levels, so completing it leads from level 1 to 6 and then to 11. From
    // there the loop goes on level by level into the word mode.
    EXPECT_EQ(Level(), 6);
    use("CompleteTile");
    for (int level = 11; level <= firstWordLevel; ++level) {
        EXPECT_EQ(Level(), level);
        use("CompleteLevel");
    }
    EXPECT_EQ(Scene(), "Game");
    EXPECT_EQ(LevelsDone(), firstWordLevel);
    use("CompleteTile");
    // Level 15 is the last of its tile, so completing the tile moves on by a single level.
    EXPECT_EQ(Level(), 16);
}

TEST_F(Testing, OnlyTheFifthResetWipesAndQuits) {
    LaunchAsTester();
    GoTo(10);
    EXPECT_EQ(Level(), 10);
    OpenConsoleAtItsEnd();
    // Four presses must change nothing, neither closing the game nor touching the nine levels won.
    // The fifth does both.
    for (int press = 0; press < 4; ++press) Tap("ResetData");
    Wait(1);
    EXPECT_FALSE(HasQuit());
    EXPECT_EQ(LevelsDone(), 9);
    Tap("ResetData");
    Wait(0.1);
    EXPECT_TRUE(HasQuit());

    Restart();
    WaitForTarget("Start");
    EXPECT_EQ(LevelsDone(), 0);
}

TEST_F(Testing, TheRouletteAndTheGiftOpenFromTheirCheatsAndGiveTheLevelBack) {
    LaunchAsTester();
    GoTo(firstWordLevel);
    for (const std::string screen : {"Roulette", "DailyGift"}) {
        Cheat(screen);
        WaitForPopup(screen + "PopUp");
        Wait(1);
        // The level's label must be gone while the screen is open and back afterwards, which shows
        // that the same level was returned.
        EXPECT_FALSE(Sees("Level 14")) << screen;
        GoToBoard();
        WaitForText("Level 14");
    }
}

TEST_F(Testing, TheBackKeyClosesAPanelAndGoesNoFurther) {
    LaunchAsTester();
    Tap("OpenHistory");
    Wait(0.5);
    Back();
    WaitForTarget("Play");
    GoTo(firstWordLevel);
    Tap("OpenCheats");
    Wait(0.5);
    Back();
    Wait(1);
    // The settings button belongs to the board, so the press has closed the panel and not left the
    // level.
    EXPECT_TRUE(CanTap("Settings"));
    EXPECT_FALSE(Sees("Press back again to quit"));
}

TEST_F(Testing, TheEmptyChestClosesAtOnce) {
    LaunchAsTester();
    GoTo(firstWordLevel);
    Cheat("Chest");
    EXPECT_THAT(Popups(), testing::IsEmpty());
    // The chest reports its lack of content as an error, which is expected here and taken out of
    // the record.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("We have No data")));
    Play(1);
}

}  // namespace
}  // namespace corvel
