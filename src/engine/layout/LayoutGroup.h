#pragma once

#include <vector>

#include "engine/layout/Layout.h"
#include "engine/layout/LayoutComponent.h"

namespace corvel {

/// The room kept free inside the edges of a group.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Padding All(float room) { return {room, room, room, room}; }

    float Leading(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
    bool operator==(const Padding&) const = default;
};

/// Base of the components that place their node's children, at most one to a node. A group of your own overrides
/// `Arrange`, and `Measure` if it has a natural size.
class LayoutGroup : public LayoutComponent, public LayoutSource {
public:
    const Padding& GetPadding() const { return padding; }
    LayoutGroup& SetPadding(Padding value);
    LayoutGroup& SetChildAlignment(Alignment value);

    /// The children that are switched on and not ignored, in order.
    std::vector<Node*> LayoutChildren() const;

    Extent Measure(Axis /*axis*/) const override { return {}; }
    /// Called by `Layout` for the horizontal axis and, when all widths are settled, for the vertical one.
    virtual void Arrange(Axis axis) = 0;

protected:
    void OnResized() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }
    void OnChildResized() override { MarkDirty(); }

    /// The node's size within the padding.
    float InnerSize(Axis axis) const;
    /// The distance from the left or top edge at which content of this size starts, given padding and alignment.
    float StartOffset(Axis axis, float contentSize) const;
    /// Gives the child this size, `inset` from the left or top edge. The other axis stays as it is.
    static void Place(Node& child, Axis axis, float inset, float size);

private:
    Padding padding;
    Alignment childAlignment = Alignment::MiddleCenter;
};

}  // namespace corvel
