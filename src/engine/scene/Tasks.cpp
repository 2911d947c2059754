/*
 * Keeps started coroutines in one list and resumes those whose waits are over. Start runs a task's
 * first step at once; later steps come from RunDue, or from RunEndOfFrame for end-of-frame waits.
 * Awaiting a task makes it the run's current coroutine, and Resume moves down and back up that
 * chain within one step. Stopping marks a run as ended and DropEnded frees it later, so DropEnded
 * must not be called from inside a task.
 */
#include "engine/scene/Tasks.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "platform/Log.h"

namespace corvel {

struct TaskRun {
    Task task;
    /// Valid until `ended`: a component's tasks are stopped before it is freed.
    Component* owner;
    /// The innermost awaited task, which is the one to resume.
    Task::Coroutine current;
    Wait wait;
    uint64_t waitBeganInFrame = 0;
    bool ended = false;
};

namespace {

/// Absorbs the rounding of frame times, so that half a second is always thirty frames.
constexpr double timeTolerance = 1e-5;

std::vector<std::shared_ptr<TaskRun>> runs;

bool IsWaitOver(const TaskRun& run) {
    // Holds a wait begun earlier in this frame, so even Seconds(0) lasts until the next one.
    if (run.waitBeganInFrame == Time::Frame()) return false;
    switch (run.wait.kind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::EndOfFrame: return false;
        // Negated so that a NaN deadline ends the wait instead of holding it for good.
        case Wait::Kind::Seconds: return !(Time::Now() + timeTolerance < run.wait.deadline);
        case Wait::Kind::RealSeconds: return !(Time::RealNow() + timeTolerance < run.wait.deadline);
        case Wait::Kind::Condition: return run.wait.condition();
    }
    return false;
}

void Fail(TaskRun& run) {
    LogCurrentException("a task of " + run.owner->GetNode().Path());
    Tasks::Stop(run);
}

}  // namespace

void Task::await_suspend(Coroutine awaiting) {
    promise_type& promise = coroutine.promise();
    promise.awaiting = awaiting;
    // Hands the run down the chain, so that a Waiter in the inner task can reach it. Control then
    // returns to Resume, which sees the new current coroutine.
    promise.run = awaiting.promise().run;
    promise.run->current = coroutine;
}

void Task::await_resume() const {
    if (coroutine && coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
}

void Waiter::await_suspend(Task::Coroutine waiting) {
    TaskRun& run = *waiting.promise().run;
    run.wait = std::move(wait);
    run.waitBeganInFrame = Time::Frame();
}

bool TaskHandle::IsRunning() const {
    const auto held = run.lock();
    return held && !held->ended;
}

void TaskHandle::Stop() {
    if (const auto held = run.lock()) Tasks::Stop(*held);
}

Waiter NextFrame() {
    return {};
}

Waiter EndOfFrame() {
    return {{.kind = Wait::Kind::EndOfFrame}};
}

// The deadline counts from this call, not from the co_await.
Waiter Seconds(float seconds) {
    return {{.kind = Wait::Kind::Seconds, .deadline = Time::Now() + seconds}};
}

Waiter RealSeconds(float seconds) {
    return {{.kind = Wait::Kind::RealSeconds, .deadline = Time::RealNow() + seconds}};
}

Waiter Until(std::function<bool()> condition) {
    return {{.kind = Wait::Kind::Condition, .condition = std::move(condition)}};
}

// An empty handle counts as finished, and the awaiting task then goes on without losing a frame.
Waiter Finished(TaskHandle task) {
    return Until([task = std::move(task)] { return !task.IsRunning(); });
}

TaskHandle Tasks::Start(Component& owner, Task task) {
    if (!task.coroutine) return {};
    if (!owner.GetNode().IsActiveInHierarchy()) {
        Log::Debug("a task was not started on the inactive node " + owner.GetNode().Path());
        return {};
    }
    const Task::Coroutine coroutine = task.coroutine;
    const auto run = std::make_shared<TaskRun>(std::move(task), &owner, coroutine);
    coroutine.promise().run = run.get();
    // Listed and counted before the first step, since that step may already stop the task.
    runs.push_back(run);
    ++owner.lifeState.runningTasks;
    try {
        Resume(*run);
    } catch (...) {
        Fail(*run);
    }
    return TaskHandle(run);
}

void Tasks::Stop(TaskRun& run) {
    // The exchange lets the count fall once, however often a run is stopped.
    if (!std::exchange(run.ended, true)) --run.owner->lifeState.runningTasks;
}

void Tasks::StopAll(const Component& owner) {
    for (size_t i = 0; i < runs.size() && owner.lifeState.runningTasks > 0; ++i) {
        if (runs[i]->owner == &owner) Stop(*runs[i]);
    }
}

void Tasks::RunDue() {
    ResumeThose(IsWaitOver);
}

void Tasks::RunEndOfFrame() {
    ResumeThose([](const TaskRun& run) { return run.wait.kind == Wait::Kind::EndOfFrame; });
}

void Tasks::DropEnded() {
    // They leave the list before they are freed, since the destructors of their locals may start or stop tasks.
    std::vector<std::shared_ptr<TaskRun>> ended;
    for (auto& run : runs) {
        if (run->ended) ended.push_back(std::move(run));
    }
    if (!ended.empty()) std::erase(runs, nullptr);
}

void Tasks::Resume(TaskRun& run) {
    for (;;) {
        // A copy, as resuming may change run.current through Task::await_suspend.
        const Task::Coroutine resumed = run.current;
        resumed.resume();
        if (!resumed.done()) {
            const bool awaitsInnerTask = run.current != resumed;
            if (!awaitsInnerTask) return;
        } else if (resumed.promise().awaiting) {
            // The awaiting coroutine goes on in this same step, and its await_resume rethrows an
            // error of the inner one.
            run.current = resumed.promise().awaiting;
        } else {
            // Stopped before await_resume, which may throw; the Stop in Fail then does nothing.
            Stop(run);
            run.task.await_resume();
            return;
        }
    }
}

void Tasks::ResumeThose(bool (*isDue)(const TaskRun&)) {
    // The count is fixed first, so tasks started during the pass are left for a later one. Indices
    // stay valid when the list grows, where iterators would not.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        TaskRun& run = *runs[i];
        try {
            // The second test is needed because a condition may stop its own task.
            if (!run.ended && isDue(run) && !run.ended) Resume(run);
        } catch (...) {
            Fail(run);
        }
    }
}

}  // namespace corvel
