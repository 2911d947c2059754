/*
 * Fits canvases to the part of the screen left free by notches and the like. Every helper
 * registers itself in a shared list, and the first one alone polls the device each frame,
 * comparing it with shared values from the last change. A new rotation or size raises a signal; a
 * new safe area makes all the helpers refit. Refitting turns the area into anchor fractions, then
 * places the main panel, by anchors or by scale, and the four zones around it.
 */
#include "ui/resolution/SafeAreaHelper.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/util/Extensions.h"
#include "core/util/Trace.h"
#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "engine/draw/Screen.h"
#include "engine/layout/Layout.h"

namespace corvel {
namespace {

std::vector<Ref<SafeAreaHelper>> helpers;
bool screenChangeVarsInitialized = false;
ScreenRotation lastOrientation = ScreenRotation::Portrait;
Vec2 lastResolution{0};
Rect lastSafeArea;
bool landscape = false;

/// The safe area as anchors.
Rect SafeFractions() {
    // On a 1000 by 2000 screen, a safe area from (0, 100) to (1000, 1900) gives (0, 0.05) to (1,
    // 0.95).
    const Rect safe = SafeAreaHelper::GetSafeArea();
    return {safe.min / Screen::Size(), safe.max / Screen::Size()};
}

void Anchor(const Ref<Node>& node, Vec2 min, Vec2 max) {
    // A part that is not assigned is skipped, so a canvas may have some of the zones or none.
    if (node) node->SetAnchors(min, max);
}

std::string Spelt(Vec2 pair) {
    return fmt::format("({}, {})", pair.x, pair.y);
}

std::string Spelt(ScreenRotation rotation) {
    constexpr std::array names{"Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight"};
    // The order has to match `ScreenRotation`; a value past the fourth name makes `at` throw.
    return names.at(static_cast<size_t>(rotation));
}

void LogChange(const char* what, const std::string& from, const std::string& to) {
    Trace::Log(fmt::format("{} changed from {} to {} at {}", what, from, to, Time::Now()));
}

void LogFitting(const std::string& details = "") {
    const Rect safe = SafeAreaHelper::GetSafeArea();
    Trace::Log(fmt::format(
        "ApplySafeArea:\n Screen.orientation: {0}\n Screen.safeArea.position: {1}\n Screen.safeArea.size: {2}"
        "\n Screen.width / height: {3}\n canvas.pixelRect.size: {3}{4}",
        Spelt(Device::Rotation()), Spelt(safe.min), Spelt(safe.Size()), Spelt(Screen::Size()), details));
}

}  // namespace

Rect SafeAreaHelper::GetSafeArea() {
    return Device::SafeArea();
}

bool SafeAreaHelper::IsSafeArea() {
    const Rect safe = GetSafeArea();
    return !Extensions::Aprox(safe.min, Vec2(0)) || !Extensions::Aprox(safe.Size(), Vec2(1));
}

bool SafeAreaHelper::IsTopSafeArea() {
    return IsSafeArea() && GetSafeArea().max.y < Screen::Size().y;
}

bool SafeAreaHelper::IsBottomSafeArea() {
    return IsSafeArea() && GetSafeArea().min.y > 0;
}

bool SafeAreaHelper::IsLeftSafeArea() {
    return IsSafeArea() && GetSafeArea().min.x > 0;
}

bool SafeAreaHelper::IsRightSafeArea() {
    return IsSafeArea() && GetSafeArea().max.x < Screen::Size().x;
}

bool SafeAreaHelper::isLandscape() {
    return landscape;
}

Vec2 SafeAreaHelper::GetCanvasSize() {
    return helpers.empty() ? Vec2(0) : helpers.front()->GetNode().SizeDelta();
}

Vec2 SafeAreaHelper::GetSafeAreaSize() {
    for (const Ref<SafeAreaHelper>& helper : helpers) {
        // Helpers without a panel are passed over; if none has one, the canvas size stands in.
        if (helper->safeAreaTransform) return helper->safeAreaTransform->SizeDelta();
    }
    return GetCanvasSize();
}

void SafeAreaHelper::OrientationChanged() {
    LogChange("Orientation", Spelt(lastOrientation), Spelt(Device::Rotation()));
    lastOrientation = Device::Rotation();
    // Taken here too, so that `ResolutionChanged` does not report the same turn again.
    lastResolution = Screen::Size();
    landscape = lastOrientation == ScreenRotation::LandscapeLeft || lastOrientation == ScreenRotation::LandscapeRight;
    onOrientationChange.Raise();
}

void SafeAreaHelper::ResolutionChanged() {
    if (Screen::Size() == lastResolution) return;
    LogChange("Resolution", Spelt(lastResolution), Spelt(Screen::Size()));
    lastResolution = Screen::Size();
    landscape = lastResolution.x > lastResolution.y;
    onResolutionChange.Raise();
}

void SafeAreaHelper::SafeAreaChanged() {
    if (GetSafeArea() == lastSafeArea) return;
    LogChange("Safe Area", Spelt(lastSafeArea.min) + " " + Spelt(lastSafeArea.Size()), Spelt(GetSafeArea().Size()));
    lastSafeArea = GetSafeArea();
    // A copy: whatever reacts to a new size may bring another canvas to life.
    for (const Ref<SafeAreaHelper>& helper : std::vector(helpers)) helper->ApplySafeArea();
}

void SafeAreaHelper::ApplySafeArea() {
    if (!IsSafeArea()) return;
    useScale ? ApplyMainSafeArea_Scale() : ApplyMainSafeArea();
    ApplyTopSafeArea();
    ApplyBottomSafeArea();
    ApplyLeftSafeArea();
    ApplyRightSafeArea();
}

void SafeAreaHelper::ApplyMainSafeArea() {
    const Rect safe = SafeFractions();
    Anchor(safeAreaTransform, safe.min, safe.max);
    LogFitting("\n anchorMin: " + Spelt(safe.min) + "\n anchorMax: " + Spelt(safe.max));
}

// Shrinks the panel instead of stretching it: it borrows the safe area's anchors only to learn the
// position they give, puts its own back, then scales. With 1.0 of the width and 0.9 of the height
// free, the factor is 0.9, and a fitted position of (0, -20) becomes (0, -18).
void SafeAreaHelper::ApplyMainSafeArea_Scale() {
    if (!safeAreaTransform) return;
    Node& panel = *safeAreaTransform;
    // Kept from the first fitting, so that later ones start from the original scale and do not
    // shrink the panel further each time.
    if (!authored) authored = {panel.Scale(), panel.AnchoredPosition()};
    panel.SetAnchoredPosition(authored->anchoredPosition);

    const Rect anchors{panel.AnchorMin(), panel.AnchorMax()};
    ApplyMainSafeArea();
    // Makes the borrowed anchors take effect, so that the position read next is theirs.
    Layout::Flush();
    const Vec2 fittedPosition = panel.LocalPosition();
    panel.SetAnchors(anchors.min, anchors.max);
    Layout::Flush();

    const Vec2 room = SafeFractions().Size();
    const float factor = std::min(room.x, room.y);
    panel.SetScale(authored->scale * factor).SetLocalPosition(fittedPosition * factor);
    LogFitting();
}

// The zones leave the corners out: with the safe area's top at 0.95, this one covers 0.95 to 1 in
// height but only the safe width.
void SafeAreaHelper::ApplyTopSafeArea() {
    const Rect safe = SafeFractions();
    Anchor(TopSafeZoneRT, {safe.min.x, safe.max.y}, {safe.max.x, 1});
}

void SafeAreaHelper::ApplyBottomSafeArea() {
    const Rect safe = SafeFractions();
    Anchor(BottomSafeZoneRT, {safe.min.x, 0}, {safe.max.x, safe.min.y});
}

void SafeAreaHelper::ApplyLeftSafeArea() {
    const Rect safe = SafeFractions();
    Anchor(LeftSafeZoneRT, {0, safe.min.y}, {safe.min.x, safe.max.y});
}

void SafeAreaHelper::ApplyRightSafeArea() {
    const Rect safe = SafeFractions();
    Anchor(RightSafeZoneRT, {safe.max.x, safe.min.y}, {1, safe.max.y});
}

void SafeAreaHelper::OnCreate() {
    helpers.emplace_back(this);
    if (!safeAreaTransform) safeAreaTransform = GetNode().Find("SafeArea");
    // The last values are shared, so the first helper alone records them; a later one would hide a
    // change not yet handled.
    if (screenChangeVarsInitialized) return;
    screenChangeVarsInitialized = true;
    lastOrientation = Device::Rotation();
    lastResolution = Screen::Size();
    lastSafeArea = GetSafeArea();
}

void SafeAreaHelper::OnFrame() {
    if (helpers.front() != this) return;
    if (!Device::IsMobile()) return ResolutionChanged();
    // Rotation first, so its signal goes out before the canvases are refitted.
    if (Device::Rotation() != lastOrientation) OrientationChanged();
    SafeAreaChanged();
}

void SafeAreaHelper::OnDestroy() {
    // If the front helper goes, the next one in the list takes over the polling.
    std::erase(helpers, this);
}

}  // namespace corvel
