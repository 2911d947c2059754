#pragma once

#include <map>
#include <vector>

namespace corvel {

enum class TileStateEnum { Locked = 0, Unlocked = 1, Beated = 2 };
enum class LevelStateEnum { Locked = 0, Unlocked = 1, Beated = 2 };

struct LevelState_Template {
    int Level_ID = 0;
    LevelStateEnum State = LevelStateEnum::Locked;
    /// The best score.
    float Beated = 0;
};

struct LevelState : LevelState_Template {};

/// By level id, which is also the order of play.
using LevelStates = std::map<int, LevelState>;

struct TileState_Template {
    int Tile_ID = 0;
    TileStateEnum State = TileStateEnum::Locked;
    LevelStates LevelsState_Dictionary;

    /// The ids of the beaten levels.
    std::vector<int> CompletedLevels() const;
    /// True for a tile without levels.
    bool AllLevelsCompleted() const { return CompletedLevels().size() == LevelsState_Dictionary.size(); }
};

struct TileState : TileState_Template {};

/// By tile number, from 1.
using TileStates = std::map<int, TileState>;

}  // namespace corvel
