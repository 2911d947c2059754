#pragma once

#include "engine/scene/Component.h"

namespace corvel {

/// Something that stands on the map's path.
class IIsATile : public Component {
public:
    /// From 1. A quest tile has the number of the tile that it follows.
    int TileNumber = 0;

    int myTileNumber() const { return TileNumber; }
};

}  // namespace corvel
