#pragma once

#include <array>
#include <vector>

#include "engine/layout/LayoutGroup.h"

namespace corvel {

/// How a row or a column sizes its children along one axis. A child with a `ContentSizeFitter` always sizes itself.
enum class ChildSize {
    /// Every child keeps its size and is only moved.
    Kept,
    /// A child gets what its text, group or `LayoutElement` asks for, down to its minimum when room is short. One that
    /// asks for nothing keeps its size.
    Asked,
    /// As `Asked`, and the children also grow to fill the group. One that asks for nothing just takes its share.
    Expanded,
};

/// Places its children one after another: left to right, or top to bottom.
class LinearLayout : public LayoutGroup {
public:
    explicit LinearLayout(Axis direction, float spacing = 0) : direction(direction), spacing(spacing) {}

    LinearLayout& SetDirection(Axis value);
    float Spacing() const { return spacing; }
    LinearLayout& SetSpacing(float value);
    LinearLayout& SetChildSizes(ChildSize widths, ChildSize heights);

    Extent Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    Extent ExtentOf(const Node& child, Axis axis) const;
    std::vector<Extent> ExtentsOf(const std::vector<Node*>& children, Axis axis) const;
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);

    Axis direction;
    float spacing;
    std::array<ChildSize, 2> childSizes{ChildSize::Asked, ChildSize::Asked};
};

class HorizontalLayout : public LinearLayout {
public:
    explicit HorizontalLayout(float spacing = 0) : LinearLayout(Axis::Horizontal, spacing) {}
};

class VerticalLayout : public LinearLayout {
public:
    explicit VerticalLayout(float spacing = 0) : LinearLayout(Axis::Vertical, spacing) {}
};

}  // namespace corvel
