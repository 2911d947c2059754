#include "ui/widgets/GridScale.h"

#include "engine/scene/Node.h"

namespace corvel {

void GridScale::SizeChild(Node& child) {
    // Sized in the horizontal pass already, as the child's own layout takes its widths from there.
    child.SetAnchor({0, 1}).SetSizeDelta(originalCellSize).SetScale({ScaleSize_X(), ScaleSize_Y()});
}

void GridScale::PlaceChild(Node& child, Vec2 inset) {
    const Vec2 bottomLeft(inset.x, -inset.y - CellSize().y);
    child.SetAnchoredPosition(bottomLeft + child.Pivot() * CellSize());
}

float GridScale::ScaleOn(Axis axis) const {
    const float original = originalCellSize[Index(axis)];
    return original != 0 ? CellSize()[Index(axis)] / original : 1;
}

}  // namespace corvel
