#pragma once

#include <vector>

#include "progression/levels_menu/tiles/IIsATile.h"

namespace corvel {

/// What stands on a page's path.
class TileButtonsPanel : public Component {
public:
    std::vector<Ref<IIsATile>> TileList;
};

/// Which tiles a page holds.
class TileButtonsPanel_EditorHelper : public Component {
public:
    int StartNumber = 1;
    int NumberOfTiles = 10;
};

}  // namespace corvel
