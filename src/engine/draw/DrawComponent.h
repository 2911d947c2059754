#pragma once

#include "engine/base/Affine.h"
#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

namespace corvel {

/// What a node inherits from those above it, for drawing and for hits.
struct Placement {
    Affine worldToScreen;
    /// The part of the screen that the masks leave.
    Rect clip;
    float alpha = 1;
    float tone = 0;
    bool blocksHits = true;
    /// Off outside any canvas, and under one that is disabled or whose camera is.
    bool shown = false;
    /// Screen pixels to one unit of the canvas while nothing is scaled or zoomed.
    float restingDensity = 1;
};

/// A component that has a say in how its node, and everything under it, is drawn and hit.
class DrawComponent : public Component {
public:
    virtual void Place(Placement& placement) = 0;
};

/// The upright box around a rectangle that was transformed.
inline Rect BoundsOf(const Rect& rect, const Affine& transform) {
    const Vec2 size = glm::abs(transform.x * rect.Width()) + glm::abs(transform.y * rect.Height());
    return Rect::Around(transform.Point(rect.Center()), size);
}

}  // namespace corvel
