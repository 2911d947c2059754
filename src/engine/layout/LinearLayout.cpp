/*
 * Lines children up along `direction` and sizes each one on its own across it. `Measure` reports
 * what the children ask for together, and `Arrange` divides the room that the node really has.
 * Both start from `ExtentOf`, so a change there affects the size asked for as well as the sizes
 * given.
 */
#include "engine/layout/LinearLayout.h"

#include <algorithm>
#include <vector>

#include "engine/layout/ContentSizeFitter.h"
#include "engine/scene/Node.h"

namespace corvel {
namespace {

Extent Fixed(float size) {
    return {size, size, 0};
}

Extent InSeries(const std::vector<Extent>& extents, float spacing) {
    // Spacing counts in both the minimum and the preferred size, so it never shrinks. The check
    // for empty matters because `size() - 1` would wrap around at zero.
    Extent total = Fixed(extents.empty() ? 0 : spacing * static_cast<float>(extents.size() - 1));
    for (const Extent& extent : extents) {
        total = {total.min + extent.min, total.preferred + extent.preferred, total.flexible + extent.flexible};
    }
    return total;
}

}  // namespace

LinearLayout& LinearLayout::SetDirection(Axis value) {
    Change(direction, value);
    return *this;
}

LinearLayout& LinearLayout::SetSpacing(float value) {
    Change(spacing, value);
    return *this;
}

LinearLayout& LinearLayout::SetChildSizes(ChildSize widths, ChildSize heights) {
    Change(childSizes, {widths, heights});
    return *this;
}

Extent LinearLayout::Measure(Axis axis) const {
    const std::vector<Extent> extents = ExtentsOf(LayoutChildren(), axis);
    Extent total;
    if (axis == direction) {
        total = InSeries(extents, spacing);
    } else {
        for (const Extent& extent : extents) total = Larger(total, extent);
    }
    const float edges = GetPadding().Total(axis);
    return {total.min + edges, total.preferred + edges, total.flexible};
}

void LinearLayout::Arrange(Axis axis) {
    if (axis == direction) {
        ArrangeAlong(axis);
    } else {
        ArrangeAcross(axis);
    }
}

Extent LinearLayout::ExtentOf(const Node& child, Axis axis) const {
    if (const auto* fitter = child.Get<ContentSizeFitter>()) {
        // A fixed extent has equal minimum and preferred sizes and no weight, so the group neither
        // shrinks nor stretches what the fitter chose.
        if (const std::optional<float> fitted = fitter->FittedSize(axis)) return Fixed(*fitted);
    }
    const Extent present = Fixed(child.Size()[Index(axis)]);
    const ChildSize rule = childSizes[Index(axis)];
    if (rule == ChildSize::Kept) return present;
    const std::optional<Extent> asked = Layout::Measure(child, axis);
    if (rule == ChildSize::Asked) return asked.value_or(present);
    // Falls back to zero rather than the present size, or a stretched child would ask for its last
    // result again. The weight is raised to at least 1, while a weight of 3 stays 3.
    return Larger(asked.value_or(Extent()), {.flexible = 1});
}

std::vector<Extent> LinearLayout::ExtentsOf(const std::vector<Node*>& children, Axis axis) const {
    std::vector<Extent> extents;
    extents.reserve(children.size());
    for (const Node* child : children) extents.push_back(ExtentOf(*child, axis));
    return extents;
}

void LinearLayout::ArrangeAlong(Axis axis) {
    const std::vector<Node*> children = LayoutChildren();
    const std::vector<Extent> extents = ExtentsOf(children, axis);
    const Extent total = InSeries(extents, spacing);
    const float room = InnerSize(axis);
    // Two children with minimum 50 and preferred 100, without spacing, total 100 and 200. A room
    // of 150 gives 0.5, so each gets 75.
    const float towardsPreferred = InverseLerp(total.min, total.preferred, room);
    // Without weights nothing is spare, and the leftover room goes to the alignment in
    // `StartOffset`. With 60 spare and weights of 1 and 2, the children gain 20 and 40.
    const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.0F) : 0;

    float inset = StartOffset(axis, Lerp(total.min, total.preferred, towardsPreferred) + spare);
    for (size_t i = 0; i < children.size(); ++i) {
        float size = Lerp(extents[i].min, extents[i].preferred, towardsPreferred);
        if (spare > 0) size += spare * extents[i].flexible / total.flexible;
        Place(*children[i], axis, inset, size);
        inset += size + spacing;
    }
}

void LinearLayout::ArrangeAcross(Axis axis) {
    const float room = InnerSize(axis);
    for (Node* child : LayoutChildren()) {
        const Extent extent = ExtentOf(*child, axis);
        // The minimum wins over the room: a child with minimum 120 in a room of 100 gets 120 and
        // sticks out.
        const float size = std::max(extent.min, extent.flexible > 0 ? room : std::min(room, extent.preferred));
        Place(*child, axis, StartOffset(axis, size), size);
    }
}

}  // namespace corvel
