#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

// A component hears the pointer by deriving from these as well as from `Component`. An event starts at the topmost
// graphic under the pointer, and goes to the live handlers of the nearest node, from there upward, that has any.

namespace corvel {

class Node;

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// How far the pointer has moved since the last frame.
    Vec2 movement{0};
    /// The node of the topmost graphic at `position`.
    Ref<Node> over;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every down, wherever the pointer is by then. It comes early if another node takes the press as a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the up, if the pointer was let go over the node that it pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    /// Whether a press would do what the control is for. Only tools ask: presses are delivered either way.
    virtual bool IsPressable() const { return true; }

protected:
    ~PressHandler() = default;
};

/// Tested once a frame, and only while the pointer is held; `Input::PointerPath` has what lies between two frames. A
/// press enters before its down, and a release exits after its click.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~HoverHandler() = default;
};

/// A press becomes a drag once it has moved a little way.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In the frame of the beginning, and in each later one in which the pointer has moved.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// `notches` is positive to the right and away from the player.
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace corvel
