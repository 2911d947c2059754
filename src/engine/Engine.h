#pragma once

#include "engine/base/Action.h"

namespace corvel {

/// Runs frames, and passes the application's notifications to the scene tree.
class Engine {
public:
    /// Runs one frame that comes `realSeconds` after the last. `present` is called when the frame is laid out, before
    /// the tasks that wait for its end: the place to draw.
    static void RunFrame(double realSeconds, const Action& present = nullptr);

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    /// Tells every component that the run is ending. Nothing is torn down before `Shutdown`.
    static void NotifyQuit();

    /// Asks the application to end the run after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();

    /// Destroys every node, task and pending load.
    static void Shutdown();
};

}  // namespace corvel
