#pragma once

#include <algorithm>
#include <optional>

#include "engine/base/Action.h"
#include "engine/layout/Alignment.h"

namespace corvel {

class Node;

/// The room that something asks for along one axis.
struct Extent {
    float min = 0;
    float preferred = 0;
    /// Its weight in sharing out the room that is left when everything has its preferred size.
    float flexible = 0;
};

constexpr Extent Larger(const Extent& a, const Extent& b) {
    return {std::max(a.min, b.min), std::max(a.preferred, b.preferred), std::max(a.flexible, b.flexible)};
}

/// Mixed into a component that has a natural size. It calls `Layout::MarkDirty` when that size changes.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    /// Widths are settled before any height is asked for, so a height may depend on the node's width.
    virtual Extent Measure(Axis axis) const = 0;
};

/// Lays out what has changed, once a frame before drawing, or on demand.
class Layout {
public:
    /// What the node asks for, or what it holds, has changed. Cheap: the work is done at the next `Flush`.
    static void MarkDirty(Node& node);

    /// Fits the canvases to the screen and lays out everything marked. Sizes can be read back at once.
    static void Flush();

    /// As `Flush`, laying out this node whether it is marked or not, and even while it is switched off.
    static void RebuildNow(Node& node);

    /// Runs `action` once, when the next `Flush` has settled every rectangle.
    static void WhenSettled(Action action);

    /// What the node's sources ask for, corrected by its `LayoutElement`. None when nothing on it states a size.
    static std::optional<Extent> Measure(const Node& node, Axis axis);
};

}  // namespace corvel
