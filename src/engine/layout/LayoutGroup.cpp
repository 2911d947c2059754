/*
 * Gives groups their shared arithmetic: which children count, how much room the padding leaves,
 * and where a child's rectangle goes.
 */
#include "engine/layout/LayoutGroup.h"

#include "engine/layout/LayoutElement.h"
#include "engine/scene/Node.h"

namespace corvel {

LayoutGroup& LayoutGroup::SetPadding(Padding value) {
    Change(padding, value);
    return *this;
}

LayoutGroup& LayoutGroup::SetChildAlignment(Alignment value) {
    Change(childAlignment, value);
    return *this;
}

std::vector<Node*> LayoutGroup::LayoutChildren() const {
    std::vector<Node*> children;
    for (Node& child : GetNode().Children()) {
        if (child.IsActive() && !LayoutElement::IsIgnored(child)) children.push_back(&child);
    }
    return children;
}

float LayoutGroup::InnerSize(Axis axis) const {
    return GetNode().Size()[Index(axis)] - padding.Total(axis);
}

float LayoutGroup::StartOffset(Axis axis, float contentSize) const {
    // With a leading padding of 10, an inner size of 100, content of 60 and a share of 0.5, this
    // gives 10 + 40 * 0.5 = 30. Content larger than the room makes the second term negative.
    return padding.Leading(axis) + (InnerSize(axis) - contentSize) * LeadingShare(childAlignment, axis);
}

void LayoutGroup::Place(Node& child, Axis axis, float inset, float size) {
    const auto with = [axis](Vec2 vector, float value) {
        vector[Index(axis)] = value;
        return vector;
    };
    const bool horizontal = axis == Axis::Horizontal;
    const float edge = horizontal ? 0 : 1;
    // Vertical positions count upwards from the top edge, so an inset of 10 and a size of 30 put
    // the lower side at -40, and a pivot of 0.5 then gives a position of -25.
    const float lowerSide = horizontal ? inset : -inset - size;
    child.SetAnchors(with(child.AnchorMin(), edge), with(child.AnchorMax(), edge));
    child.SetSizeDelta(with(child.SizeDelta(), size));
    child.SetAnchoredPosition(with(child.AnchoredPosition(), lowerSide + size * child.Pivot()[Index(axis)]));
}

}  // namespace corvel
