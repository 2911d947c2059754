/*
 * Keeps the enabled cameras in the order in which they were enabled, so that `Main` can search
 * from the back, and converts points between world, screen and viewport. The conversions rest on
 * the node's world position, which lies at the centre of the screen, and on `PixelsPerUnit`.
 */
#include "engine/draw/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/draw/Screen.h"

namespace corvel {
namespace {

constexpr float smallestHalfHeight = 1e-4F;

std::vector<Camera*> enabledCameras;

}  // namespace

Camera* Camera::Main() {
    const auto found = std::find_if(enabledCameras.rbegin(), enabledCameras.rend(),
                                    [](const Camera* camera) { return camera->isMain; });
    return found == enabledCameras.rend() ? nullptr : *found;
}

float Camera::PixelsPerUnit() const {
    // The floor prevents division by zero and a flipped view. With a half height of 5, a screen
    // 1000 high gives 100 pixels to a unit.
    return Screen::Size().y / (2 * std::max(smallestHalfHeight, halfHeight));
}

Vec2 Camera::ViewSize() const {
    return Screen::Size() / PixelsPerUnit();
}

Affine Camera::WorldToScreen() const {
    const float scale = PixelsPerUnit();
    return Affine::Of(Screen::Size() / 2.0F - GetNode().WorldPosition() * scale, 0, Vec2(scale));
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return Screen::Size() / 2.0F + (point - GetNode().WorldPosition()) * PixelsPerUnit();
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return GetNode().WorldPosition() + (point - Screen::Size() / 2.0F) / PixelsPerUnit();
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    return WorldToScreen(point) / Screen::Size();
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    return ScreenToWorld(point * Screen::Size());
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

}  // namespace corvel
