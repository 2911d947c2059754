#pragma once

#include "progression/levels_menu/pages/Landscapes.h"
#include "progression/levels_menu/pages/TileCanvas.h"
#include "ui/resolution/Orientation.h"

namespace corvel {

/// A page that is as high as the camera's view, with its tiles numbered from `firstTile`.
TileCanvas& AddMapPage(Node& parent, const Landscape& landscape, int firstTile, Orientation orientation);

}  // namespace corvel
