#pragma once

#include <optional>
#include <vector>

#include "engine/base/Signal.h"
#include "progression/levels_menu/TileState.h"
#include "progression/levels_menu/tiles/IIsATile.h"

namespace corvel {

/// A tile's button. It must be active when the map starts, which is when it takes its state.
class TileButtonSlate_Template : public IIsATile {
public:
    /// Filled at the start, since they change with the language and the remote order.
    std::vector<int> ListOfLevels;
    /// None for a tile beyond the last, which keeps the look that it was built with.
    std::optional<TileState> myState;
    /// With the tile's number and its levels.
    Signal<int, const std::vector<int>&> OnTileClicked;

    void InitializeTile(const TileStates& dictionary);
    virtual void InitializeTileState(const TileState& tileState) = 0;
    virtual void Clicked() { OnTileClicked.Raise(TileNumber, ListOfLevels); }

protected:
    void OnCreate() override;
    void OnDisable() override;
};

}  // namespace corvel
