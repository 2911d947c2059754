#pragma once

#include "engine/base/Action.h"

namespace corvel {

/// Brings work from other threads to the thread that runs the frames.
class MainThread {
public:
    static bool IsCurrent();

    /// Runs `work` at the start of the next frame, in the order of arrival. Safe from any thread.
    static void Post(Action work);

    /// Runs `work` at once on the main thread, and posts it from any other.
    static void Run(Action work);

    /// Runs what has been posted so far.
    static void Drain();
};

}  // namespace corvel
