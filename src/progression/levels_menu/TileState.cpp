/*
 * Lists the ids of a tile's beaten levels, ascending because the map iterates by key.
 */
#include "progression/levels_menu/TileState.h"

namespace corvel {

std::vector<int> TileState_Template::CompletedLevels() const {
    std::vector<int> ids;
    for (const auto& [id, level] : LevelsState_Dictionary) {
        if (level.State == LevelStateEnum::Beated) ids.push_back(id);
    }
    return ids;
}

}  // namespace corvel
