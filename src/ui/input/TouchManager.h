#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "ui/input/Swipe.h"

namespace corvel {

enum class TouchType { None, DragBegin, Drag, DragEnds, Swipe, Hold };
enum class TouchManagerMode { SwipeNDrag, OnlySwipe, OnlyDrag };
enum class DragType { Drag, DragBegin, DragEnds };
enum class SimpleTouchType { TouchBegin, TouchEnd };

/// Reads the first finger as touches, drags, holds and swipes, wherever it is and whatever lies under it. One to a
/// scene; the gesture and the events outlive it. Positions are screen pixels.
class TouchManager : public Component {
public:
    static constexpr float fourDirAngle = 0.5F;
    static constexpr float eightDirAngle = 0.906F;
    static constexpr float defaultDPI = 72;
    static constexpr float dpcmFactor = 2.54F;

    /// The direction, and the way travelled multiplied by the seconds that it took.
    static inline Signal<Swipe, Vec2> OnSwipeDetected;
    /// The present position, and that of the press.
    static inline Signal<Vec2, Vec2, DragType> OnDrag;
    static inline Signal<Vec2> OnHold;
    static inline Signal<Vec2, SimpleTouchType> OnTouch;

    TouchManagerMode Mode = TouchManagerMode::SwipeNDrag;
    /// In centimetres.
    float minSwipeLength = 3;
    float minHoldTime = 1;
    TouchDirectionsForSwipe touchDirectionsForSwipe = TouchDirectionsForSwipe::fourDirections;
    bool CancelDragAfterSwipe = true;
    /// A finger is taken for a swipe or a drag once it has moved in this many frames.
    int CheckSwipeAfterFrames = 10;
    /// Announces a swipe while the finger still moves. Without it only one that is let go early is announced.
    bool ContinuousSwipeCheck = false;

    /// Null in a scene without one.
    static TouchManager* i();
    static TouchManager* instance() { return i(); }

    /// Whether any of the four events has a listener. Nothing is detected while none has.
    static bool CheckAnyNonNull();
    /// One step of detection, with the events that follow from it.
    static void Detect();
    TouchType GetTouchInput();

    Swipe GetSwipeDirByTouch(Vec2 delta) const;
    bool IsDirection(Vec2 direction, Vec2 cardinalDirection) const;

    static bool IsSwiping();
    /// These take one more step of detection first.
    static bool IsSwipingDirection(Swipe direction);
    static bool IsSwipingUp() { return IsSwipingDirection(Swipe::Up); }
    static bool IsSwipingDown() { return IsSwipingDirection(Swipe::Down); }
    static bool IsSwipingLeft() { return IsSwipingDirection(Swipe::Left); }
    static bool IsSwipingRight() { return IsSwipingDirection(Swipe::Right); }
    static bool IsSwipingUpLeft() { return IsSwipingDirection(Swipe::UpLeft); }
    static bool IsSwipingUpRight() { return IsSwipingDirection(Swipe::UpRight); }
    static bool IsSwipingDownLeft() { return IsSwipingDirection(Swipe::DownLeft); }
    static bool IsSwipingDownRight() { return IsSwipingDirection(Swipe::DownRight); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Moved(Vec2 position) const;
    void MovedToSwipeOrDrag(Vec2 position) const;
    void MovedToSwipe(Vec2 position) const;
    void Rested(Vec2 position) const;
    void Released(Vec2 position) const;
    bool TestSwipe(Vec2 position) const;
    bool TestSwipeWhileMoving(Vec2 position) const;
};

}  // namespace corvel
