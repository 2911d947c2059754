/*
 * Walks the map of tiles and levels, checking what is locked, what Play starts and where the
 * player lands afterwards. OpenFirstTile leaves the tile's panel open, which ExpectPlayToStart
 * needs for its Play button.
 */
#include "tests/support/Journey.h"

namespace corvel {
namespace {

class Map : public Journey {
protected:
    void OpenFirstTile() {
        WaitForScene("LevelsMenu");
        Tap("Tile1");
        WaitForTarget("Play");
        Wait(0.6);
    }

    void ExpectPlayToStart(const std::string& level) {
        Tap("Play");
        WaitForScene("CorvelGame");
        WaitForText(level);
        Ask("play 0");
    }
};

TEST_F(Map, LeadsANewPlayerThroughTheFirstTile) {
    LaunchToMenu();
    Tap("Map");
    WaitForTarget("Tile1");
    EXPECT_FALSE(CanTap("Tile2"));
    OpenFirstTile();
    ExpectPlayToStart("Level 1");

    Ask("play 2");
    Ask("play 0");
    Tap("Back");
    OpenFirstTile();
    EXPECT_FALSE(CanTap("Level4"));
    // Touches the locked level all the same. Play must still start level 3, the next one to beat.
    TapAt(RectOf("Level4").Center());
    ExpectPlayToStart("Level 3");

    // Wins levels 3 to 5, which completes the tile: the game returns to the map by itself and
    // unlocks the second.
    Ask("play 3");
    WaitForScene("LevelsMenu");
    WaitForTarget("Tile2");
    EXPECT_FALSE(CanTap("Tile3"));
    Back();
    WaitForScene("Menu");
}

TEST_F(Map, ReplaysABeatenLevel) {
    PostponeGift();
    LaunchToMenu();
    Ask("play 2");
    Tap("Back");
    OpenFirstTile();
    Tap("Level1");
    Wait(0.5);
    Tap("Play");
    WaitForScene("CorvelGame");
    Ask("play 1");
    const Json saves = Saves();
    // The last entry in the history shows that level 1 was really played again, and not level 3.
    EXPECT_EQ(saves["profile"]["_LevelHistory"].AsArray().back()["Parameters"]["ID"], Json(1));

    // The menu's Play goes on from the farthest level, not from the replayed one.
    Tap("Back");
    WaitForScene("LevelsMenu");
    Wait(1);
    Back();
    WaitForScene("Menu");
    Tap("Play");
    WaitForText("Level 3");
}

}  // namespace
}  // namespace corvel
