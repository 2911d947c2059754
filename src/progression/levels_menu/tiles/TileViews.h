#pragma once

#include "progression/levels_menu/tiles/MenuLevelQuestSlate.h"
#include "progression/levels_menu/tiles/TileButtonSlate.h"

namespace corvel {

// `spot` is a fraction of the parent.

/// A button named "Tile" and its number, which is locked until the map gives it a state.
TileButtonSlate& AddTileButton(Node& parent, int number, Vec2 spot);
MenuLevelQuestSlate& AddQuestTile(Node& parent, int afterTile, Vec2 spot);

}  // namespace corvel
