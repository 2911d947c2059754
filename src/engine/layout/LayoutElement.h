#pragma once

#include <array>
#include <optional>

#include "engine/base/Math.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutComponent.h"

namespace corvel {

/// States the room that its node asks of a layout group, over whatever a text or a group on the node would ask.
class LayoutElement : public LayoutComponent {
public:
    /// None leaves the value to the node's content.
    using Length = std::optional<float>;

    Length Min(Axis axis) const { return min[Index(axis)]; }
    Length Preferred(Axis axis) const { return preferred[Index(axis)]; }
    Length Flexible(Axis axis) const { return flexible[Index(axis)]; }

    LayoutElement& SetMin(Axis axis, Length length) { return Set(min, axis, length); }
    LayoutElement& SetPreferred(Axis axis, Length length) { return Set(preferred, axis, length); }
    LayoutElement& SetFlexible(Axis axis, Length weight) { return Set(flexible, axis, weight); }
    LayoutElement& SetMinSize(Vec2 size) { return SetMin(Axis::Horizontal, size.x).SetMin(Axis::Vertical, size.y); }
    LayoutElement& SetPreferredSize(Vec2 size) {
        return SetPreferred(Axis::Horizontal, size.x).SetPreferred(Axis::Vertical, size.y);
    }

    /// An ignored node takes no room in its parent's group and keeps its own anchors.
    bool IgnoresLayout() const { return ignoresLayout; }
    LayoutElement& SetIgnoresLayout(bool ignores);
    static bool IsIgnored(const Node& node);

    /// `content` with the values stated here in place of its own.
    std::optional<Extent> Correct(std::optional<Extent> content, Axis axis) const;

protected:
    void OnEnable() override { MarkWithParent(); }
    void OnDisable() override { MarkWithParent(); }

private:
    using Lengths = std::array<Length, 2>;

    LayoutElement& Set(Lengths& lengths, Axis axis, Length length);
    void MarkWithParent();

    Lengths min;
    Lengths preferred;
    Lengths flexible;
    bool ignoresLayout = false;
};

}  // namespace corvel
