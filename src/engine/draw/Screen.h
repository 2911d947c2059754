#pragma once

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/base/Signal.h"

namespace corvel {

/// The surface that the game is shown on, window or not. Screen points are pixels from the bottom left.
class Screen {
public:
    static Vec2 Size();
    static int Width() { return static_cast<int>(Size().x); }
    static int Height() { return static_cast<int>(Size().y); }
    static Rect Bounds();
    /// A square screen counts as wide.
    static bool IsWide() { return Size().x >= Size().y; }

    /// Whole pixels, at least one each way.
    static void SetSize(Vec2 size);
    /// Raised after the canvases have taken the new size.
    static Signal<>& Changed();
};

}  // namespace corvel
