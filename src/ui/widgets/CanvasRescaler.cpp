/*
 * Works out a scale factor from one side of the screen and writes it to the canvas on each
 * enabling.
 */
#include "ui/widgets/CanvasRescaler.h"

#include "engine/draw/Screen.h"
#include "engine/scene/Node.h"

namespace corvel {
namespace {

constexpr float shortSide = 1080;
constexpr float longSide = 1920;

// The shorter side is measured against 1080, a longer or equal one against 1920: a width of 540
// beside a height of 960 gives 0.5.
float FactorFor(float side, float otherSide) {
    return side / (side < otherSide ? shortSide : longSide);
}

}  // namespace

const CanvasScaler* CanvasRescaler::MyCanvasScaler() const {
    const auto* canvas = GetNode().Get<Canvas>();
    return canvas ? &canvas->Scaler() : nullptr;
}

void CanvasRescaler::OnEnable() {
    const CanvasScaler* present = MyCanvasScaler();
    if (!present || present->mode != CanvasScaler::Mode::ConstantPixels) return;
    const Vec2 screen = Screen::Size();
    CanvasScaler scaler = *present;
    scaler.scaleFactor = isVertical ? FactorFor(screen.y, screen.x) : FactorFor(screen.x, screen.y);
    GetNode().Get<Canvas>()->SetScaler(scaler);
}

}  // namespace corvel
