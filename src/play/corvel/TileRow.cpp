/*
 * Lays out one axis per call, working out the same square side each time so that both passes
 * agree.
 */
#include "play/corvel/TileRow.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace corvel {

void TileRow::Arrange(Axis axis) {
    // The floor of 1 keeps an empty row, whose span is `-gap`, from giving a zero or negative
    // divisor. With a gap of 0.25, four children span 4 * 1.25 - 0.25 = 4.75 sides, so a width of
    // 950 allows a side of 200.
    const float longest = std::max({1.0F, Span(), sizedLike ? sizedLike->Span() : 0});
    const float side = std::min(InnerSize(Axis::Vertical), InnerSize(Axis::Horizontal) / longest);
    const bool along = axis == Axis::Horizontal;
    float inset = StartOffset(axis, along ? side * Span() : side);
    for (Node* child : LayoutChildren()) {
        Place(*child, axis, inset, side);
        if (along) inset += side * (1 + gap);
    }
}

float TileRow::Span() const {
    return static_cast<float>(LayoutChildren().size()) * (1 + gap) - gap;
}

}  // namespace corvel
