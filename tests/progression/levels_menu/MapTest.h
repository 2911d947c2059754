/*
 * Shared ground for the map's tests: it launches the game, gives short access to the rules, the
 * map and its pages, and writes wins into the player's history. Wins and rules are normally
 * prepared first, and the scene is then loaded so that it reads them.
 */
#pragma once

#include "engine/scene/Scenes.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/profile/Profile.h"
#include "game/puzzle_tables/DBReader.h"
#include "progression/levels_menu/LevelsMenuManager.h"
#include "progression/levels_menu/pages/LevelsMenuScrollManager.h"
#include "progression/levels_menu/pages/TileCanvas.h"
#include "tests/support/GameTest.h"

namespace corvel {

/// The whole game at its menu, with no quest across the road.
class MapTest : public GameTest {
protected:
    // Done in the constructor and not in SetUp, so that a derived fixture's constructor can
    // already open the map. The rules exist only once the game is launched.
    MapTest() {
        Launch();
        Rules().UseMapQuests = false;
    }

    static GameBehaviour& Rules() { return *GameFlow_Template::i()->gameBehaviour; }
    static LevelsMenuManager& Map() { return *Scenes::Find<LevelsMenuManager>(); }
    static LevelsMenuScrollManager& Pages() { return *Scenes::Find<LevelsMenuScrollManager>(); }

    static LevelProfile& Win(int id) {
        const PositionInTile place = DBReader::GetRelativeLevelAndTile(id).value();
        auto& history = Player().LevelHistory();
        LevelProfile entry(1, *DBReader::GetLevelParameters(id), place.position, place.tile);
        // Each win ends later than the one before by the number of entries: the first by 0
        // seconds, the third by 2. Code that looks for the latest win therefore has a clear order.
        entry.LevelFinished = entry.LevelFinished + TimeSpan::FromSeconds(static_cast<double>(history.size()));
        return history.emplace_back(entry);
    }

    static void WinUpTo(int last) {
        for (int id = 1; id <= last; ++id) Win(id);
    }

    static void OpenMap() {
        Scenes::Load("LevelsMenu");
        RunSeconds(0.6);
    }
};

}  // namespace corvel
