#pragma once

#include "platform/Bitmap.h"

namespace corvel {

class Window;

/// Turns the canvases into frames. A run without a window does none of that work unless it asks for it.
class Display {
public:
    struct Statistics {
        /// Frames that differed from the one before.
        int framesDrawn = 0;
        /// The most batches that one of them took.
        int batchesMax = 0;
    };

    /// Draws on the window until `Close`, which must come before the window goes. Throws if it cannot be drawn on.
    static void Open(Window& window);
    static void Close();
    /// Has the draw list built each frame although there is no window, for the sake of `TakeStatistics`.
    static void SetMeasuring(bool measuring);

    /// The frame's drawing phase: brings the draw list up to date and shows it, unless it is the same as last time.
    static void Draw();
    /// Has the next frame shown even if nothing changed, as when the window was uncovered.
    static void Invalidate();

    /// The screen as it would be drawn now, with or without a window. Throws if the machine cannot render.
    static Bitmap Capture();

    /// Since the last call.
    static Statistics TakeStatistics();
};

}  // namespace corvel
