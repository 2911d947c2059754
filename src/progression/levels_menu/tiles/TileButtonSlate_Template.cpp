/*
 * Gives a level tile its levels and state when the map raises its tile start signal, and passes
 * presses on to the map with both number and levels. Subscription begins at creation and ends when
 * the tile is disabled.
 */
#include "progression/levels_menu/tiles/TileButtonSlate_Template.h"

#include "game/puzzle_tables/DBReader.h"
#include "progression/levels_menu/LevelsMenuManager_Template.h"

namespace corvel {

void TileButtonSlate_Template::InitializeTile(const TileStates& dictionary) {
    LevelsMenuManager_Template& map = *LevelsMenuManager_Template::i();
    map.RegisterThisTile(TileNumber, *this);
    OnTileClicked.AddUnique(&map, &LevelsMenuManager_Template::TileClickedListener);

    const auto found = dictionary.find(TileNumber);
    // A tile without a state is still registered and connected, but its level list stays empty and
    // myState stays unset.
    if (found == dictionary.end()) return;
    ListOfLevels = DBReader::GetLevelsAtTile(TileNumber);
    // Stored before the subclass draws, since later code such as OnEnable reads myState.
    myState = found->second;
    InitializeTileState(found->second);
}

void TileButtonSlate_Template::OnCreate() {
    const auto map = LevelsMenuManager_Template::i();
    if (map) map->OnStartLevelsMenu_2_TilesStart.Add(this, &TileButtonSlate_Template::InitializeTile);
}

void TileButtonSlate_Template::OnDisable() {
    if (const auto map = LevelsMenuManager_Template::i()) map->OnStartLevelsMenu_2_TilesStart.RemoveAll(this);
}

}  // namespace corvel
