#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace corvel {

struct TaskRun;

/// What a suspended task waits for. Every kind but `EndOfFrame` ends in a later frame than it began.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Condition };

    Kind kind = Kind::NextFrame;
    double deadline = 0;
    std::function<bool()> condition;
};

/// A coroutine that runs frame by frame on a component (`Component::Start`) and ends with it. Write tasks as member
/// functions that take their arguments by value, never as capturing lambdas. `co_await` of a task runs it as a part of
/// the awaiting one: its first step at once, and the awaiting task goes on in the step in which it ends.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
    struct promise_type {
        TaskRun* run = nullptr;
        Coroutine awaiting;
        std::exception_ptr error;

        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    bool await_ready() const { return !coroutine; }
    void await_suspend(Coroutine awaiting);
    void await_resume() const;
    // NOLINTEND(readability-identifier-naming)

    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Task() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class Tasks;

    explicit Task(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// The awaitable that the waits below return.
struct [[nodiscard]] Waiter {
    Wait wait;

    // NOLINTBEGIN(readability-identifier-naming)
    bool await_ready() const { return wait.kind == Wait::Kind::Condition && wait.condition(); }
    void await_suspend(Task::Coroutine waiting);
    void await_resume() const {}
    // NOLINTEND(readability-identifier-naming)
};

/// Names a started task. It may be kept, tested and stopped after the task has ended.
class TaskHandle {
public:
    TaskHandle() = default;

    /// True until the task ends, is stopped, or its node is switched off.
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    /// A task that stops itself goes on to its next wait and ends there.
    void Stop();

private:
    friend class Tasks;

    explicit TaskHandle(std::weak_ptr<TaskRun> run) : run(std::move(run)) {}

    std::weak_ptr<TaskRun> run;
};

Waiter NextFrame();
/// After this frame's layout and drawing.
Waiter EndOfFrame();
/// Scaled time. A wait of zero or less ends in the next frame.
Waiter Seconds(float seconds);
Waiter RealSeconds(float seconds);
/// Tests `condition` at once, and then once a frame until it holds.
Waiter Until(std::function<bool()> condition);
/// Waits for a task that was started on its own to end or be stopped.
Waiter Finished(TaskHandle task);

}  // namespace corvel
