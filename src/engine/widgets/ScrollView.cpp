/*
 * Moves a content node inside its parent, the window, by drag, wheel or code. Range gives the
 * positions that leave no avoidable gap, and the ways of moving all measure against it. A drag
 * sets the position directly while OnFrame measures its speed; after the release Coast carries
 * that speed on and springs the content back from beyond its ends. The wheel and SetNormalized
 * place the content at once and stop any movement.
 */
#include "engine/widgets/ScrollView.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/ClipMask.h"
#include "engine/draw/HitArea.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

namespace corvel {
namespace {

// Rates are of exponential decay, a second.
constexpr float coastingDrag = 3;
constexpr float overshootDrag = 40;
// After a tenth of a second about a quarter of the overshoot is left.
constexpr float springRate = 14;
constexpr float velocitySmoothing = 30;

constexpr float restingSpeed = 10;
constexpr float restingDistance = 0.5F;
constexpr float wheelStep = 160;

/// How far the content follows a pull of `distance` beyond its end: ever less, and never as far as `window`.
float Resisted(float distance, float window) {
    // In a window of 1000, a pull of 200 moves the content about 99, and one of 2000 about 524.
    // Only the divisor uses the absolute value, so the direction is kept.
    constexpr float give = 0.55F;
    return window > 0 ? distance * give / (std::abs(distance) * give / window + 1) : 0;
}

}  // namespace

ScrollView& ScrollView::AddTo(Node& window) {
    window.Add<ClipMask>();
    window.Add<HitArea>();
    auto& view = window.Add<ScrollView>();
    view.content = window.AddChild("Content").SetSizeDelta({0, 0});
    return view;
}

ScrollView& ScrollView::AddVertical(Node& window) {
    ScrollView& view = AddTo(window);
    // Anchored and pivoted at the top edge, so the content starts at its top and grows downwards.
    view.content->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5F, 1});
    return view;
}

ScrollView& ScrollView::AddHorizontal(Node& window) {
    ScrollView& view = AddTo(window);
    view.content->SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5F});
    view.horizontal = true;
    view.vertical = false;
    return view;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    Vec2 fraction(0);
    for (const int axis : {0, 1}) {
        const float span = range.Size()[axis];
        // 0 is at the range's maximum and 1 at its minimum: left to right for a horizontal strip,
        // but bottom to top for a vertical list. An axis with nothing to scroll stays at 0.
        if (span > 0) fraction[axis] = (range.max[axis] - content->LocalPosition()[axis]) / span;
    }
    return fraction;
}

void ScrollView::SetNormalized(int axis, float fraction) {
    // The range depends on the content's size, which may be out of date if rows were just added.
    Layout::RebuildNow(*content);
    const Rect range = Range();
    Vec2 position = content->LocalPosition();
    position[axis] = Lerp(range.max[axis], range.min[axis], fraction);
    content->SetLocalPosition(position);
    StopMovement();
}

void ScrollView::StopMovement() {
    velocity = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsLive() || !content) return;
    dragging = true;
    // Measured from where the pointer was pressed, so any way it went before the drag began is
    // made up for.
    grabPoint = InWindow(event.pressPosition);
    positionAtGrab = content->LocalPosition();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    const Rect range = Range();
    // Counted from the grab and not from the last event, so resistance applies once to the whole
    // pull instead of piling up.
    const Vec2 pulledTo = positionAtGrab + InWindow(event.position) - grabPoint;
    const Vec2 inRange = glm::clamp(pulledTo, range.min, range.max);
    Vec2 position = content->LocalPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        position[axis] = inRange[axis] + Resisted(pulledTo[axis] - inRange[axis], content->Parent()->Size()[axis]);
    }
    content->SetLocalPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    // The velocity stays, for Coast to use.
    dragging = false;
}

void ScrollView::OnWheel(Vec2 notches) {
    if (!content || dragging) return;
    // Most mice have one wheel, which has to serve a sideways strip too.
    const Vec2 step = vertical ? -notches : Vec2(notches.y - notches.x, 0);
    const Rect range = Range();
    const Vec2 from = content->LocalPosition();
    // Unlike a drag, the wheel cannot go beyond the ends.
    const Vec2 to = glm::clamp(from + step * wheelStep, range.min, range.max);
    content->SetLocalPosition({horizontal ? to.x : from.x, vertical ? to.y : from.y});
    StopMovement();
}

void ScrollView::OnFrame() {
    const float seconds = std::min(Time::RealDelta(), Time::maxStep);
    // The step is divided by below, so a frame without time is skipped.
    if (!content || seconds <= 0) return;

    if (dragging) {
        const Vec2 latest = (content->LocalPosition() - lastPosition) / seconds;
        // Blends by elapsed time, so smoothing is alike at any frame rate: at 60 frames a second
        // the old velocity keeps about 61%. Holding still before letting go makes it die away.
        velocity = Lerp(latest, velocity, std::exp(-velocitySmoothing * seconds));
    } else {
        // A press catches coasting content even if no drag follows.
        if (IsJustPressed()) StopMovement();
        Coast(seconds);
    }

    // Kept up outside drags too, so that the first frame of a drag measures only its own movement.
    lastPosition = content->LocalPosition();
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

Rect ScrollView::Range() const {
    const Rect window = content->Parent()->LocalRect();
    const Vec2 size = content->Size() * glm::abs(content->Scale());
    const Vec2 excess = glm::max(size - window.Size(), Vec2(0));
    // With its pivot on the same point of the window, content of any size leaves no avoidable gap.
    const Vec2 rest = window.At(content->Pivot());
    // The pivot decides how the excess is split. Content of 1000 in a window of 400 has 600 to
    // spare: with the pivot at the top it moves from rest up to rest + 600, with the pivot at the
    // left from rest - 600 to rest. Content that fits has rest as its only position.
    return Rect::FromSize(rest - excess * (1.0F - content->Pivot()), excess);
}

Vec2 ScrollView::InWindow(Vec2 screenPoint) const {
    return Canvas::ScreenToLocal(*content->Parent(), screenPoint);
}

bool ScrollView::IsJustPressed() const {
    return Input::PointerWentDown() && content->Parent()->LocalRect().Contains(InWindow(Input::PointerPosition()));
}

void ScrollView::Coast(float seconds) {
    const Rect range = Range();
    Vec2 position = content->LocalPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        float& speed = velocity[axis];
        if (std::abs(speed) < restingSpeed) speed = 0;
        const float coasted = position[axis] + speed * seconds;
        const float inRange = std::clamp(coasted, range.min[axis], range.max[axis]);
        // The part beyond the end decays while the part in range stays: at 60 frames a second, 100
        // beyond becomes about 79 in one frame.
        const float beyond = (coasted - inRange) * std::exp(-springRate * seconds);
        // Decay alone would never quite arrive, so the last bit is dropped.
        position[axis] = inRange + (std::abs(beyond) > restingDistance ? beyond : 0);
        // Beyond an end the speed dies much faster: one such frame keeps about 51% of it, against
        // 95% within the range.
        speed *= std::exp(-(coasted == inRange ? coastingDrag : overshootDrag) * seconds);
    }
    if (position != content->LocalPosition()) content->SetLocalPosition(position);
}

}  // namespace corvel
