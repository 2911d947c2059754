/*
 * Overrides, value by value, what a node's content asks for, and lets a node drop out of its
 * parent's group. `Layout::Measure` applies `Correct` to the combined wish of the node's sources.
 */
#include "engine/layout/LayoutElement.h"

#include "engine/scene/Node.h"

namespace corvel {

LayoutElement& LayoutElement::SetIgnoresLayout(bool ignores) {
    if (std::exchange(ignoresLayout, ignores) != ignores && IsLive()) MarkWithParent();
    return *this;
}

bool LayoutElement::IsIgnored(const Node& node) {
    const auto* element = node.Get<LayoutElement>();
    return element && element->IsEnabled() && element->ignoresLayout;
}

std::optional<Extent> LayoutElement::Correct(std::optional<Extent> content, Axis axis) const {
    // With nothing stated, an empty `content` stays empty, which lets `LinearLayout` keep the
    // child's present size instead of reading the wish as zero.
    if (!Min(axis) && !Preferred(axis) && !Flexible(axis)) return content;
    const Extent base = content.value_or(Extent());
    return Extent{Min(axis).value_or(base.min), Preferred(axis).value_or(base.preferred),
                  Flexible(axis).value_or(base.flexible)};
}

LayoutElement& LayoutElement::Set(Lengths& lengths, Axis axis, Length length) {
    Change(lengths[Index(axis)], length);
    return *this;
}

// The mark of an ignored node does not reach the group that it has just left.
void LayoutElement::MarkWithParent() {
    MarkDirty();
    if (Node* parent = GetNode().Parent()) Layout::MarkDirty(*parent);
}

}  // namespace corvel
