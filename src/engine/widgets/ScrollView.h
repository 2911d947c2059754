#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace corvel {

/// Moves `content` behind a window by drags, which may start on a button inside, and by the mouse wheel. It coasts
/// after a flick and springs back from beyond its ends, in real time.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// A child of the window, which is normally this node. Content smaller than the window rests as its pivot says.
    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;

    /// Makes `window` a scroll view that clips and catches hits, with an empty "Content" child: as wide as the window
    /// and hanging from its top, or as tall and starting at its left.
    static ScrollView& AddVertical(Node& window);
    static ScrollView& AddHorizontal(Node& window);

    /// (0, 0) shows the content's bottom left and (1, 1) its top right. 0 along an axis on which all of it fits.
    Vec2 NormalizedPosition() const;
    /// These lay out what has changed first, and stop any movement.
    void SetHorizontalNormalizedPosition(float fraction) { SetNormalized(0, fraction); }
    void SetVerticalNormalizedPosition(float fraction) { SetNormalized(1, fraction); }

    /// In the window's units a second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement();
    bool IsDragging() const { return dragging; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    static ScrollView& AddTo(Node& window);

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// The content's positions that leave no gap in the window.
    Rect Range() const;
    Vec2 InWindow(Vec2 screenPoint) const;
    bool IsJustPressed() const;
    void SetNormalized(int axis, float fraction);
    void Coast(float seconds);

    bool dragging = false;
    Vec2 grabPoint{0};
    Vec2 positionAtGrab{0};
    Vec2 lastPosition{0};
    Vec2 velocity{0};
};

}  // namespace corvel
