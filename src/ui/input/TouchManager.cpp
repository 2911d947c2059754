/*
 * Turns the pointer's touch into drags, swipes, holds and plain touches, and raises them as
 * signals. Each frame the registered manager, if anything listens, advances the gesture by the
 * phase of the touch, and `Detect` announces the type that results. The gesture is a single state
 * shared by the whole file, started afresh when a touch begins. Its `can...` flags only go from
 * true to false during a touch, so a possibility once ruled out stays so until the next one.
 */
#include "ui/input/TouchManager.h"

#include <array>
#include <utility>

#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace corvel {
namespace {

/// The first that fits wins, so with four directions the upright ones take twice the share of the others.
constexpr std::array<std::pair<Swipe, Vec2>, 8> cardinalDirections{{
    {Swipe::Up, CardinalDirection::Up},
    {Swipe::Down, CardinalDirection::Down},
    {Swipe::Right, CardinalDirection::Right},
    {Swipe::Left, CardinalDirection::Left},
    {Swipe::UpRight, CardinalDirection::UpRight},
    {Swipe::UpLeft, CardinalDirection::UpLeft},
    {Swipe::DownRight, CardinalDirection::DownRight},
    {Swipe::DownLeft, CardinalDirection::DownLeft},
}};

// Type `None` during a touch means that nothing has been recognised yet, and it is the state from
// which a drag, a swipe or a hold can start.
struct Gesture {
    TouchType currTouchType = TouchType::None;
    Vec2 firstPressPos{0};
    Vec2 secondPressPos{0};
    double touchStartTime = 0;
    double touchEndTime = 0;
    bool canBeHold = false;
    bool canBeDrag = false;
    bool canBeSwipe = false;
    int skipMoveCheck = 0;
    bool swipeEventFired = false;
    Swipe swipeDirection = Swipe::None;
    Vec2 swipeVelocity{0};
};

Ref<TouchManager> registered;
float dpcm = TouchManager::defaultDPI / TouchManager::dpcmFactor;
Gesture gesture;

// Enters a recognised state together with its position and time.
void Reach(TouchType state, Vec2 position) {
    gesture.currTouchType = state;
    gesture.secondPressPos = position;
    gesture.touchEndTime = Time::Now();
}

void Begin(Vec2 position) {
    gesture.skipMoveCheck = 0;
    gesture.swipeEventFired = false;
    gesture.canBeSwipe = gesture.canBeHold = gesture.canBeDrag = true;
    gesture.firstPressPos = position;
    gesture.touchStartTime = Time::Now();
    gesture.currTouchType = TouchType::None;
    // Raised last, so that listeners meet the gesture already reset.
    TouchManager::OnTouch.Raise(position, SimpleTouchType::TouchBegin);
}

bool IsDragging() {
    return gesture.currTouchType == TouchType::DragBegin || gesture.currTouchType == TouchType::Drag;
}

// The first call makes a `DragBegin` and the later ones a `Drag`. Where `canBeDrag` has been
// cleared, the type stays as it is.
void AdvanceDrag(Vec2 position) {
    if (gesture.currTouchType == TouchType::None) {
        gesture.secondPressPos = position;
        if (gesture.canBeDrag) gesture.currTouchType = TouchType::DragBegin;
    } else if (IsDragging() && gesture.canBeDrag) {
        gesture.secondPressPos = position;
        gesture.currTouchType = TouchType::Drag;
    }
}

void EndDrag(Vec2 position) {
    if (IsDragging()) Reach(TouchType::DragEnds, position);
}

void AnnounceDrag(DragType type) {
    TouchManager::OnDrag.Raise(gesture.secondPressPos, gesture.firstPressPos, type);
}

void AnnounceSwipe() {
    // At most one swipe is announced for a touch; `Begin` clears the flag.
    if (std::exchange(gesture.swipeEventFired, true)) return;
    TouchManager::OnSwipeDetected.Raise(gesture.swipeDirection, gesture.swipeVelocity);
}

Swipe BySign(float value, Swipe negative, Swipe positive) {
    if (value == 0) return Swipe::None;
    return value < 0 ? negative : positive;
}

}  // namespace

TouchManager* TouchManager::i() {
    // Covers a call that comes before the manager's own `OnCreate`.
    if (!registered) registered = Scenes::Find<TouchManager>();
    return registered.Get();
}

void TouchManager::OnCreate() {
    if (!registered) registered = this;
    // Only the first manager stays.
    if (registered != this) Destroy();
    const float dotsPerInch = Device::DotsPerInch();
    // A device that reports 0 gets the default density, which keeps the division in `TestSwipe`
    // valid.
    dpcm = (dotsPerInch > 0 ? dotsPerInch : defaultDPI) / dpcmFactor;
}

void TouchManager::OnFrame() {
    if (registered == this && CheckAnyNonNull()) Detect();
}

bool TouchManager::CheckAnyNonNull() {
    return !(OnSwipeDetected.IsEmpty() && OnDrag.IsEmpty() && OnHold.IsEmpty() && OnTouch.IsEmpty());
}

void TouchManager::Detect() {
    TouchManager* manager = i();
    switch (manager ? manager->GetTouchInput() : TouchType::None) {
        // The direction lasts until a pass that recognises nothing, so `IsSwiping` can be asked
        // after the swipe was announced.
        case TouchType::None: gesture.swipeDirection = Swipe::None; break;
        case TouchType::DragBegin: AnnounceDrag(DragType::DragBegin); break;
        case TouchType::Drag: AnnounceDrag(DragType::Drag); break;
        case TouchType::DragEnds: AnnounceDrag(DragType::DragEnds); break;
        case TouchType::Swipe: AnnounceSwipe(); break;
        case TouchType::Hold: OnHold.Raise(gesture.secondPressPos); break;
    }
}

TouchType TouchManager::GetTouchInput() {
    const Touch* touch = Input::PointerTouch();
    if (!touch) return gesture.currTouchType = TouchType::None;
    switch (touch->phase) {
        case TouchPhase::Began: Begin(touch->position); break;
        case TouchPhase::Moved: Moved(touch->position); break;
        case TouchPhase::Stationary: Rested(touch->position); break;
        case TouchPhase::Ended: Released(touch->position); break;
        // Ends a drag, but neither tests for a swipe nor raises `TouchEnd`.
        case TouchPhase::Cancelled: EndDrag(touch->position); break;
    }
    return gesture.currTouchType;
}

void TouchManager::Moved(Vec2 position) const {
    gesture.canBeHold = false;
    ++gesture.skipMoveCheck;
    if (Mode == TouchManagerMode::OnlyDrag) {
        AdvanceDrag(position);
    } else if (gesture.skipMoveCheck >= CheckSwipeAfterFrames) {
        Mode == TouchManagerMode::OnlySwipe ? MovedToSwipe(position) : MovedToSwipeOrDrag(position);
        if (!ContinuousSwipeCheck) gesture.canBeSwipe = false;
    }
}

void TouchManager::MovedToSwipeOrDrag(Vec2 position) const {
    if (!TestSwipeWhileMoving(position)) {
        AdvanceDrag(position);
        // Once a drag has begun the touch can no longer be a swipe. In this mode the movement must
        // therefore be long enough at the first test, or it turns into a drag, if drags are still
        // allowed.
        if (IsDragging()) gesture.canBeSwipe = false;
    }
    if (gesture.currTouchType != TouchType::Swipe || gesture.canBeSwipe) return;
    gesture.secondPressPos = position;
    if (CancelDragAfterSwipe) gesture.canBeDrag = false;
    // The touch goes on after the swipe, either with nothing more to recognise or as a new drag
    // from here.
    gesture.currTouchType = CancelDragAfterSwipe ? TouchType::None : TouchType::DragBegin;
}

void TouchManager::MovedToSwipe(Vec2 position) const {
    TestSwipeWhileMoving(position);
    if (gesture.currTouchType != TouchType::Swipe || gesture.canBeSwipe) return;
    gesture.secondPressPos = position;
    gesture.currTouchType = TouchType::None;
}

void TouchManager::Rested(Vec2 position) const {
    // A hold is over by the next resting frame. `canBeHold` was cleared when it fired, so it does
    // not fire again in this touch.
    if (!gesture.canBeHold && gesture.currTouchType == TouchType::Hold) gesture.currTouchType = TouchType::None;
    const bool longEnough = Time::Now() - gesture.touchStartTime > minHoldTime;
    if (gesture.currTouchType == TouchType::None && gesture.canBeHold && longEnough) {
        gesture.canBeHold = false;
        Reach(TouchType::Hold, position);
    }
}

void TouchManager::Released(Vec2 position) const {
    // Must come before the swipe test: it leaves `DragEnds` as the type, and `TestSwipe` accepts
    // only `None`, so a drag does not end as a swipe too.
    EndDrag(position);
    if (Mode != TouchManagerMode::OnlyDrag) TestSwipe(position);
    // Listeners get this before the end of the drag or the swipe, which `Detect` announces after
    // the return.
    OnTouch.Raise(position, SimpleTouchType::TouchEnd);
}

bool TouchManager::TestSwipe(Vec2 position) const {
    if (gesture.currTouchType != TouchType::None || !gesture.canBeSwipe) return false;
    gesture.secondPressPos = position;
    const Vec2 delta = position - gesture.firstPressPos;
    // Measures by density and not by pixels, so that a swipe is as long to the finger on any
    // screen. With `dpcm` at 60, a move of (90, 120) is 150 pixels and counts as 2.5.
    if (glm::length(delta) / dpcm < minSwipeLength) return false;
    Reach(TouchType::Swipe, position);
    gesture.swipeVelocity = delta * static_cast<float>(gesture.touchEndTime - gesture.touchStartTime);
    gesture.swipeDirection = GetSwipeDirByTouch(delta);
    return true;
}

bool TouchManager::TestSwipeWhileMoving(Vec2 position) const {
    if (!TestSwipe(position)) return false;
    gesture.canBeSwipe = false;
    // Announced on the spot, because both callers replace the type `Swipe` before `Detect` gets to
    // see it.
    if (ContinuousSwipeCheck) AnnounceSwipe();
    return true;
}

Swipe TouchManager::GetSwipeDirByTouch(Vec2 delta) const {
    using enum TouchDirectionsForSwipe;
    const Vec2 direction = Normalized(delta);
    // Only the sign of the one axis counts, however steep the swipe. A movement with no part along
    // it gives `None`.
    if (touchDirectionsForSwipe == horizontalDirections) return BySign(direction.x, Swipe::Left, Swipe::Right);
    if (touchDirectionsForSwipe == verticalDirections) return BySign(direction.y, Swipe::Down, Swipe::Up);
    for (const auto& [swipe, cardinal] : cardinalDirections) {
        if (IsDirection(direction, cardinal)) return swipe;
    }
    return Swipe::None;
}

bool TouchManager::IsDirection(Vec2 direction, Vec2 cardinalDirection) const {
    const bool eight = touchDirectionsForSwipe == TouchDirectionsForSwipe::eightDirections;
    // With a direction of length 1, the product with an axis is the cosine of the angle between
    // them. For (0.6, 0.8), `Up` gives 0.8 and `Right` 0.6, but the longer `UpRight` gives 1.4,
    // which is why the axes are tried first.
    return glm::dot(direction, cardinalDirection) > (eight ? eightDirAngle : fourDirAngle);
}

bool TouchManager::IsSwiping() {
    return gesture.swipeDirection != Swipe::None;
}

bool TouchManager::IsSwipingDirection(Swipe direction) {
    // Runs a pass of its own, so it works with no listener subscribed, when `OnFrame` does
    // nothing.
    Detect();
    return gesture.swipeDirection == direction;
}

}  // namespace corvel
