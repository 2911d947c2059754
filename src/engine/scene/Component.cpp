/*
 * Passes switching, removal and tasks on to `Lifecycle` and `Tasks`, which work on the component's
 * private state as friends.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Tasks.h"

namespace corvel {
namespace {

// Both parameters are taken by value so that the coroutine owns them while it waits, long after
// `After` has returned.
Task WaitThenCall(Waiter wait, Action action) {
    co_await wait;
    CallOnce(action);
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (std::exchange(lifeState.enabled, enabled) != enabled) Lifecycle::Refresh(*this);
}

void Component::Destroy() {
    Lifecycle::Doom(*this);
}

TaskHandle Component::Start(Task task) {
    return Tasks::Start(*this, std::move(task));
}

void Component::StopAllTasks() {
    Tasks::StopAll(*this);
}

TaskHandle Component::After(Waiter wait, Action action) {
    return Start(WaitThenCall(std::move(wait), std::move(action)));
}

}  // namespace corvel
