/*
 * Keeps the one screen size in a file-wide variable; SetSize rounds it, ignores an unchanged
 * value, and refits the canvases before it raises the signal.
 */
#include "engine/draw/Screen.h"

#include "engine/draw/Canvas.h"

namespace corvel {
namespace {

Vec2 screenSize{1080, 1920};

}  // namespace

Vec2 Screen::Size() {
    return screenSize;
}

Rect Screen::Bounds() {
    return {Vec2(0), screenSize};
}

void Screen::SetSize(Vec2 size) {
    size = glm::max(glm::round(size), 1.0F);
    if (size == screenSize) return;
    screenSize = size;
    Canvas::FitAll();
    Changed().Raise();
}

Signal<>& Screen::Changed() {
    static Signal<> changed;
    return changed;
}

}  // namespace corvel
