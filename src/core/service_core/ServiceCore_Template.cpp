/*
 * Runs an asynchronous dependency check and makes actions wait for its result. Initialize
 * publishes the outcome in two shared atomic flags, which DoServiceCoreAction and the waiting task
 * read.
 */
#include "core/service_core/ServiceCore_Template.h"

#include <fmt/format.h>

#include "engine/base/MainThread.h"
#include "platform/Log.h"

namespace corvel {

void ServiceCore_Template::Initialize(Action callback) {
    DependenciesValid = false;
    checkFailed = false;
    sdk::DependencyCheck::Start([callback = std::move(callback)](sdk::DependencyStatus status) {
        const bool available = status == sdk::DependencyStatus::Available;
        if (!available) Log::Error(fmt::format("Could not resolve all ServiceCore dependencies: {}", NameOf(status)));
        DependenciesValid = available;
        checkFailed = !available;
        // Queued before the callback is called, so that whatever the callback queues for the main
        // thread comes after these signals.
        MainThread::Run([status, available] {
            OnDependenciesChecked.Raise(status);
            if (available) OnDependenciesValid.Raise();
        });
        Call(callback);
    });
}

void ServiceCore_Template::DoServiceCoreAction(Action act) {
    if (DependenciesValid) {
        Call(std::move(act));
    } else if (const Ref<ServiceCore_Template> core = i()) {
        core->WaitDependencies(std::move(act));
    } else {
        Log::Warning(
            "ServiceCore: Intentando hacer Acción de ServiceCore sin dependencias resueltas y sin instancia de "
            "ServiceCore_Template");
    }
}

void ServiceCore_Template::WaitDependencies(Action act) {
    Start(RunWhenValid(std::move(act)));
}

Task ServiceCore_Template::RunWhenValid(Action act) {
    // Both flags are needed: if only success were awaited, a failed check would leave the task
    // waiting forever.
    co_await Until([] { return DependenciesValid || checkFailed; });
    // After a failed check the action is dropped without a message.
    if (!DependenciesValid) co_return;
    co_await NextFrame();
    Call(std::move(act));
}

}  // namespace corvel
