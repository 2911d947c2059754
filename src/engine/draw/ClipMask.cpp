/*
 * Narrows the inherited clip to this node's box, so nested masks leave their overlap.
 */
#include "engine/draw/ClipMask.h"

namespace corvel {

void ClipMask::Place(Placement& placement) {
    const Rect box = BoundsOf(GetNode().LocalRect(), placement.worldToScreen * GetNode().WorldTransform());
    placement.clip = placement.clip.Intersection(box);
}

}  // namespace corvel
