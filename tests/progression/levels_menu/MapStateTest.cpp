/*
 * Checks what the map makes of the player's history and of the game's rules: which tiles and
 * levels are locked, open or beaten, how tiles look, and which level the panel offers. Wins are
 * written straight into the profile and rules are switched on the shared behaviour object. The map
 * then derives its state from them, either by loading the scene or by regenerating its
 * dictionaries. Level states are compared as short strings, so that one line shows three tiles at
 * once.
 */
#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "game/session/LevelSession.h"
#include "progression/levels_menu/panel/PopUpPanel_MenuLevel.h"
#include "progression/levels_menu/tiles/MenuLevelQuestSlate.h"
#include "progression/levels_menu/tiles/TileButtonSlate.h"
#include "tests/progression/levels_menu/MapTest.h"
#include "ui/input/TButton.h"

namespace corvel {
namespace {

class MapState : public MapTest {
protected:
    /// The first three tiles, a sign to each level: locked, open or beaten.
    static std::string Levels() {
        std::string signs;
        for (int tile = 1; tile <= 3; ++tile) {
            if (tile > 1) signs += ' ';
            for (const auto& [id, level] : Map().TileState_Dictionary.at(tile).LevelsState_Dictionary) {
                // The state's number indexes the signs, so the enum has to keep the order locked,
                // open, beaten.
                signs += ".o*"[static_cast<int>(level.State)];
            }
        }
        return signs;
    }

    static TileButtonSlate& Tile(int number) {
        // Casting to a reference throws on a slate of another type, so a wrong tile fails at once
        // instead of yielding null.
        return dynamic_cast<TileButtonSlate&>(*Map().TileButtonSlate_Dictionary.at(number));
    }

    static PopUpPanel_MenuLevel& Panel() { return *Scenes::Find<PopUpPanel_MenuLevel>(); }

    void Press(std::string_view name) {
        Tap(name);
        RunSeconds(0.8);
    }
};

TEST_F(MapState, TheRulesDecideWhatIsOpen) {
    using enum UnlockLevelModeEnum;
    struct Case {
        std::vector<int> won;
        UnlockLevelModeEnum mode;
        // Left empty, a tile needs the full stars of the one before it. With a number, that many
        // are enough.
        std::optional<int> stars;
        const char* levels;
    };
    // With {3, 7} level 7 is won but stays '.', because its tile is still locked, while level 3
    // opens level 4. With {1, 2, 6} and 2 stars, two wins on tile 1 open tile 2, but the single
    // win there does not open tile 3. A need of 0 opens the first level of each tile shown.
    const std::vector<Case> cases{
        {{}, NextLevel, {}, "o.... ..... ....."},       {{}, AllLevels, {}, "ooooo ..... ....."},
        {{3, 7}, NextLevel, {}, "o.*o. ..... ....."},   {{3}, AfterFirst, {}, "o.*.. ..... ....."},
        {{1}, AfterFirst, {}, "*oooo ..... ....."},     {{1, 2, 3, 4, 5}, NextLevelForced, {}, "***** o.... ....."},
        {{1, 2, 6}, NextLevel, 2, "**o.. *o... ....."}, {{}, NextLevel, 0, "o.... o.... o...."},
    };
    OpenMap();
    for (const Case& each : cases) {
        // The map is opened only once, so each case starts from an empty history and has the
        // dictionaries rebuilt under its own rules.
        Player().LevelHistory().clear();
        for (const int id : each.won) Win(id);
        Rules().UnlockLevelMode = each.mode;
        Rules().UnlockTileMode = each.stars ? UnlockTileModeEnum::XStars : UnlockTileModeEnum::AllStars;
        Rules().xStars = each.stars.value_or(0);
        Map().GenerateLevelsDictionary();
        EXPECT_EQ(Levels(), each.levels);
    }

    // Neither an aborted attempt nor a partial one counts as a win, yet the best partial result is
    // still handed back through the second argument.
    Win(1).LevelAborted = true;
    Win(1).Beated = 0.4F;
    float best = 0;
    EXPECT_EQ(Map().GetSingleLevelState(1, best), LevelStateEnum::Locked);
    EXPECT_EQ(best, 0.4F);

    Win(2);
    // The debug rule overrides the history as well: level 2, just won, shows as open and not as
    // beaten.
    Rules().UseMenuLevels_Debug = true;
    Map().GenerateLevelsDictionary();
    EXPECT_EQ(Levels(), "ooooo ooooo ooooo");
}

TEST_F(MapState, OnlyAnUnfinishedQuestBarsTheRoad) {
    Rules().UseMapQuests = true;
    WinUpTo(30);
    const auto quest = DBReader::GetQuestByID(1);
    // The quest has to be in the profile before the map opens, because the tiles behind its marker
    // are locked as the map is built.
    Player().Quests.SetCurrentLevelsQuest(quest);
    OpenMap();
    // Thirty wins cover six tiles of five and would open tile 7, but the unfinished quest holds
    // the road at 5.
    EXPECT_EQ(Map().LastTileUnlocked(), 5);
    EXPECT_EQ(Scenes::Find<MenuLevelQuestSlate>()->LevelText->GetText(), "Stars: \n0/15");

    QuestCondition& levels = *quest->Conditions().front();
    // Completes the quest's first condition by hand, then lets the quest take note of it. The map
    // is loaded again to rebuild the road and the marker.
    levels.Validate({.ParameterInt1 = 30, .ParameterBool1 = true});
    quest->ValidateQuest(levels);
    OpenMap();
    EXPECT_EQ(Map().LastTileUnlocked(), 7);
    const MenuLevelQuestSlate& marker = *Scenes::Find<MenuLevelQuestSlate>();
    EXPECT_EQ(marker.TileImage->GetSprite(), marker.TileCompletedImg);
    EXPECT_FALSE(marker.LevelTag->IsActive());
}

TEST_F(MapState, OnlyTheOpenTilePulsesAndALongTileKeepsAPicture) {
    WinUpTo(8);
    OpenMap();
    // Leaves the page and returns, so the check also covers the pulse being restored when a page
    // is shown again.
    Pages().GoTo_Instant(1);
    Pages().GoTo_Instant(0);
    for (int tile = 1; tile <= 10; ++tile) {
        EXPECT_EQ(Tile(tile).myAnimator->IsInState("lowPulse_loop"), tile == 2) << tile;
        EXPECT_EQ(Tile(tile).myButton->Interactable(), tile <= 2) << tile;
    }
    // Eight wins are the five of tile 1 and three of tile 2, and the number beaten picks the
    // picture.
    EXPECT_EQ(Tile(2).TileImage->GetSprite(), Tile(2).TileUnlockedImgs[3]);

    // Eight beaten levels are more than a usual tile holds, so the choice has to stop at the last
    // picture.
    TileState longTile{2, TileStateEnum::Unlocked, {}};
    for (int id = 1; id < 9; ++id) longTile.LevelsState_Dictionary[id] = {id, LevelStateEnum::Beated};
    Tile(2).InitializeTileState(longTile);
    EXPECT_EQ(Tile(2).TileImage->GetSprite(), Tile(2).TileUnlockedImgs.back());
}

TEST_F(MapState, ABeatenTileOffersTheLevelAfterTheLastOneWon) {
    WinUpTo(5);
    OpenMap();
    Press("Tile1");
    // The last win was level 5, the end of the tile, so the offer wraps round to the first level.
    EXPECT_EQ(Panel().Selected_Index, 0);
    Press("Close");
    EXPECT_FALSE(Panel().isActive());

    // Winning level 4 again makes it the latest win by its time stamp, so level 5, at index 4, is
    // offered next.
    Win(4);
    Press("Tile1");
    EXPECT_EQ(Panel().Selected_Index, 4);
    EXPECT_EQ(Panel().Levels_Buttons.size(), 5U);
    Press("Play");
    const LevelSession& session = *GameFlow_Template::i()->CurrentSession;
    EXPECT_EQ(session.Parameters().ID, 5);
    EXPECT_TRUE(session.LastLevelOnTile);
}

TEST_F(MapState, TheForcedOrderAllowsNoChoiceAndAnEmptyTileSelectsNothing) {
    Rules().UnlockLevelMode = UnlockLevelModeEnum::NextLevelForced;
    WinUpTo(7);
    OpenMap();
    Tile(1).Clicked();
    EXPECT_FALSE(Panel().isActive());
    Press("Tile2");
    Press("Level1");
    // Level 8 is next, the third on tile 2 and so index 2. Pressing the first level must not
    // change that.
    EXPECT_EQ(Panel().Selected_Index, 2);

    // With no levels given, the index must be -1 and no button may be left over from the tile
    // shown before.
    Panel().ActivatePopUp(3, {}, {}, UnlockLevelModeEnum::NextLevel);
    EXPECT_EQ(Panel().Selected_Index, -1);
    EXPECT_EQ(Panel().LevelsParent->GetInChildren<TButton>(), nullptr);
}

}  // namespace
}  // namespace corvel
