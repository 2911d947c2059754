/*
 * Spreads a layout's children evenly over a circle or an arc and sizes them. One pass finds the
 * step between neighbours from the number of children and the arcs to be kept free, then walks the
 * children in order with a running angle. It runs on enabling, at each layout, and after a
 * setter's change if custom rebuild is on.
 */
#include "ui/widgets/UIRadialLayout.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"

namespace corvel {
namespace {

float CountCorrection(bool used, float strength, int originalCount, float count) {
    // With 7 original children, 5 present and strength 1 this gives 1 + (1.4 - 1) = 1.4. Strength
    // 0.5 gives 1.2, and more than 7 children give less than 1.
    return used ? 1 + strength * (static_cast<float>(originalCount) / count - 1) : 1;
}

}  // namespace

float UIRadialLayout::Radius() const {
    using enum UIRadialLayout_RelativeRadiosToParent;
    if (RadiusRelative == Disabled) return radius;
    const Vec2 size = GetNode().Size();
    return (RadiusRelative == RelativeToWidth ? size.x : size.y) / 2 * relativeRadiusFactor;
}

void UIRadialLayout::CalculateRadial() {
    const std::vector<Node*> children = LayoutChildren();
    if (children.empty()) return;

    const auto count = static_cast<float>(children.size());
    // The span stops one share short of the full turn, so that the last child does not land on the
    // first. Four children have a span of 270 and a step of 90; with minAngle 90 the step is (270
    // - 90) / 3 = 60, which puts them at 90, 150, 210 and 270.
    const float span = 360 / count * (count - 1);
    const float freeAtStart = std::min(minAngle, span);
    const float freeAtEnd = std::min(360 - maxAngle, span);
    // A single child has no neighbour to measure to, and the division would be by zero.
    const float step = count > 1 ? (span - freeAtStart - freeAtEnd) / (count - 1) : maxWidthFactor;
    const float widthBase = std::min(step, maxWidthFactor);

    float angle = startAngle + freeAtStart;
    for (Node* child : children) {
        // Centred pivots make the position that of the child's middle, and let it turn in place.
        child->SetPivot(Vec2(0.5F)).SetAnchor(Vec2(0.5F));
        child->SetLocalPosition(PositionAt(angle, child->Size()));
        child->SetRotation(startElementAngle + (rotateElements ? angle : 0));
        child->SetSize(SizeFor(child->Size(), widthBase, count));
        angle += clockwise ? -step : step;
    }
}

void UIRadialLayout::OnValueChanged() {
    if (customRebuild) CalculateRadial();
}

void UIRadialLayout::OnEnable() {
    LayoutGroup::OnEnable();
    CalculateRadial();
}

Vec2 UIRadialLayout::PositionAt(float angle, Vec2 childSize) const {
    const Vec2 direction = Direction(angle);
    float distance = Radius();
    if (AvoidOverLoad) {
        // In a layout 200 wide with radius 100, a child 40 wide at angle 0 overflows by 100 + 20 -
        // 100 = 20 and is drawn in to 80. Only the axis with the longer reach counts.
        const Vec2 reach = glm::abs(direction * distance);
        const Vec2 overflow = reach + childSize / 2.0F - glm::abs(GetNode().Size()) / 2.0F;
        distance -= std::max(0.0F, reach.x > reach.y ? overflow.x : overflow.y);
    }
    return direction * distance;
}

Vec2 UIRadialLayout::SizeFor(Vec2 size, float widthBase, float count) const {
    if (expandChildWidth) {
        size.x = childWidthFactor * widthBase * (childWidthFromRadius ? Radius() * childWidthRadiusFactor : 1);
    }
    if (expandChildHeight) size.y = childHeight * (childHeightFromRadius ? Radius() * childHeightRadiusFactor : 1);

    const Vec2 own = GetNode().Size();
    // The shares of the parent come second, so they win over an expanded size when both are
    // switched on.
    if (childWidthRelativeToParent) {
        size.x =
            own.x * childWidthRelativeFactor *
            CountCorrection(UseChildCountFactor_Width, ChildCountFactor_Width, AmountOfOriginalChildren_Width, count);
    }
    if (childHeightRelativeToParent) {
        size.y = own.y * childHeightRelativeFactor *
                 CountCorrection(UseChildCountFactor_Height, ChildCountFactor_Height, AmountOfOriginalChildren_Height,
                                 count);
    }
    return size;
}

}  // namespace corvel
