/*
 * Sets a node's size along one axis at a time to the preferred size that Layout measures.
 */
#include "engine/layout/ContentSizeFitter.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

namespace corvel {

std::optional<float> ContentSizeFitter::FittedSize(Axis axis) const {
    if (!IsEnabled() || Fit(axis) == SizeFit::Unconstrained) return std::nullopt;
    return Layout::Measure(GetNode(), axis).value_or(Extent()).preferred;
}

void ContentSizeFitter::Arrange(Axis axis) {
    const std::optional<float> fitted = FittedSize(axis);
    if (!fitted) return;
    // The whole size is read and written back so that the other axis keeps its length.
    Vec2 size = GetNode().Size();
    size[Index(axis)] = *fitted;
    GetNode().SetSize(size);
}

}  // namespace corvel
