#pragma once

#include <vector>

#include "engine/base/Action.h"

namespace corvel {

/// The jobs that the loading screen runs, and waits for, before it lets a new scene start.
class LoadingStarters {
public:
    /// What each starter calls, once, when it is done. Empty until the first load.
    static inline Action WaitForOthers_Finisher;

    /// A starter stays registered for the whole run. An empty one is ignored.
    static void WaitForOthers_AddStarter(Action starter);

    /// For the loading screen: runs every starter in order, and `allDone` when the last has reported.
    static void Run(Action allDone);

private:
    static inline std::vector<Action> WaitForOthers_Starter;
};

}  // namespace corvel
