#pragma once

#include <atomic>

#include "core/util/Singleton.h"
#include "engine/base/Signal.h"
#include "sdk/dependency_check/DependencyCheck.h"

namespace corvel {

/// Runs the dependency check of the outside services, and holds back calls to them until it has succeeded.
class ServiceCore_Template : public SingletonPersistant<ServiceCore_Template> {
public:
    /// Set on the check's own thread. Final by the time the module reports ready.
    static inline std::atomic<bool> DependenciesValid = false;

    /// Both are raised on the main thread, just before the module's ready report arrives there.
    static inline Signal<sdk::DependencyStatus> OnDependenciesChecked;
    static inline Signal<> OnDependenciesValid;

    /// Starts the check. `callback` runs on the check's thread when it ends, whatever the outcome.
    void Initialize(Action callback);

    /// Runs `act` now if the check has succeeded, else one frame after it does. Dropped before the module has started.
    static void DoServiceCoreAction(Action act);

    /// Runs `act` one frame after the check is first seen to have succeeded.
    void WaitDependencies(Action act);

private:
    Task RunWhenValid(Action act);

    /// A failed check is never repeated, so there is nothing left to wait for.
    static inline std::atomic<bool> checkFailed = false;
};

}  // namespace corvel
