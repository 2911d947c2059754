/*
 * Turns presses, drags and pinches into moves and zooms of the map's camera. Touch follows a
 * pointer from press to release, and a fast enough release starts Coast, which carries the motion
 * on over later frames. A running animation is either ended by TakeOver or left to block the
 * gesture. Pinch sets a countdown that keeps Coast from starting.
 */
#include <algorithm>

#include "engine/base/Time.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "progression/levels_menu/pages/LevelsMenuScrollManager_Template.h"

namespace corvel {
namespace {

constexpr float zoomPerPixel = 0.05F;
/// Lifting two fingers is easily taken for a flick.
constexpr float secondsWithoutInertia = 1;
constexpr float slowestCoast = 0.01F;

}  // namespace

// The release comes before the press, so that when both fall in one frame the old drag ends before
// the new one begins.
void LevelsMenuScrollManager_Template::Touch() {
    if (Input::PointerWentUp() && !Animating) {
        pointerHeld = false;
        EndDrag(PointerInWorld());
    }
    if (Input::PointerWentDown() && TakeOver()) {
        pointerHeld = true;
        BeginDrag(PointerInWorld());
    }
    if (Input::IsPointerHeld() && pointerHeld) Drag(PointerInWorld());
}

void LevelsMenuScrollManager_Template::Pinch() {
    if (Animating && !PlayerCanSkipAnimation) return;
    if (const auto touches = Input::Touches(); touches.size() == 2) {
        TakeOver();
        const Vec2 span = touches[0].position - touches[1].position;
        // Last frame's distance between the fingers minus this frame's. Going from 300 to 280
        // pixels apart gives 20, which at a zoom speed of 0.5 enlarges the camera by 20 * 0.5 *
        // 0.05 = 0.5.
        const float closing = glm::length(span - touches[0].movement + touches[1].movement) - glm::length(span);
        const float size = std::max(CameraSize() + closing * Zoom_Speed() * zoomPerPixel, smallestSize);
        SetCameraSize(std::min(std::max(size, Min_Zoom()), Max_Zoom()));
        countDownFromPinch = secondsWithoutInertia;
    }
    CheckZoom();
    if (countDownFromPinch >= 0) countDownFromPinch -= Time::Delta();
}

void LevelsMenuScrollManager_Template::BeginDrag(Vec2 mousePos) {
    if (!TakeOver()) return;
    isDragging = true;
    coasting.Stop();
    OriginalMousePos = mousePos;
    LastMousePos = mousePos;
}

void LevelsMenuScrollManager_Template::Drag(Vec2 mousePos) {
    if (!isDragging || !TakeOver()) return;
    LerpPosition += OriginalMousePos - mousePos;
    CheckCameraPosition();
    LastMousePos = mousePos;
}

void LevelsMenuScrollManager_Template::EndDrag(Vec2 mousePos) {
    if (!isDragging || Animating) return;
    isDragging = false;
    const float speed = glm::distance(mousePos, LastMousePos);
    if (!Inertia || speed <= InertiaThreshold) return;
    // The heading is taken from where the drag began, the strength from its last step.
    coasting = Start(Coast(Normalized(OriginalMousePos - mousePos) * std::min(speed, MaximunInertia)));
}

Vec2 LevelsMenuScrollManager_Template::PointerInWorld() const {
    const auto touches = Input::Touches();
    if (touches.size() < 2) return MapCamera().ScreenToWorld(Input::PointerPosition());
    Vec2 sum{0};
    for (const auto& touch : touches) sum += touch.position;
    return MapCamera().ScreenToWorld(sum / static_cast<float>(touches.size()));
}

bool LevelsMenuScrollManager_Template::TakeOver() {
    if (!Animating) return true;
    if (!PlayerCanSkipAnimation) return false;
    Input::IgnorePointerThisFrame();
    Animating = false;
    AnimatingZoom = false;
    // The targets take the present position and size, so that the gesture goes on from here and
    // not from a target of the animation.
    LerpPosition = GetNode().WorldPosition();
    LerpZoom = CameraSize();
    return true;
}

Task LevelsMenuScrollManager_Template::Coast(Vec2 potency) {
    if (countDownFromPinch >= 0) co_return;
    const float decay = InertiaLifetime * 0.4F + 0.5F;
    InertiaCurrentPotency = potency;
    // A lifetime of 0.5 gives a decay of 0.7 a frame, so a potency of 2 coasts for 15 frames.
    while (glm::length(InertiaCurrentPotency) > slowestCoast) {
        co_await NextFrame();
        LerpPosition += InertiaCurrentPotency;
        CheckCameraPosition();
        ResolveCurrentPage();
        InertiaCurrentPotency *= decay;
    }
}

}  // namespace corvel
