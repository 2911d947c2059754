#pragma once

#include <vector>

#include "engine/draw/DrawComponent.h"

namespace corvel {

class Graphic;

/// A graphic as it stands on the screen. Good until the tree next changes.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    Affine localToScreen;
    Placement placement;

    /// The upright box of its rectangle, as far as the masks and the screen's edges leave it. May be empty.
    Rect VisibleRect() const;
    bool IsHitAt(Vec2 screenPoint) const;
};

/// Every enabled graphic under a canvas that is shown, from the lowest to the topmost. Those at alpha 0 are among them.
std::vector<PlacedGraphic> PlacedGraphics();
/// The same into a list that is reused, without those that are faded out or masked entirely.
void PlaceVisibleGraphics(std::vector<PlacedGraphic>& placed);

/// The graphic that the pointer stops at, if any.
Graphic* TopmostGraphicAt(Vec2 screenPoint);

}  // namespace corvel
