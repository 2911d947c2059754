/*
 * Queues work under a mutex from any thread and runs it in the thread that calls `Drain`.
 */
#include "engine/base/MainThread.h"

#include <mutex>
#include <vector>

#include <unistd.h>

namespace corvel {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<Action> work;
};

Queue& TheQueue() {
    // Never destroyed: a worker may still post while the process exits.
    static Queue& queue = *new Queue;
    return queue;
}

}  // namespace

bool MainThread::IsCurrent() {
    // On Linux the thread id of a process's first thread equals the process id.
    return gettid() == getpid();
}

void MainThread::Post(Action work) {
    const std::scoped_lock lock(TheQueue().mutex);
    TheQueue().work.push_back(std::move(work));
}

void MainThread::Run(Action work) {
    if (IsCurrent()) {
        Call(std::move(work));
    } else {
        Post(std::move(work));
    }
}

void MainThread::Drain() {
    std::vector<Action> due;
    {
        // Only the swap is locked. Work runs unlocked, so it may post more without a deadlock, and
        // that waits for the next drain.
        const std::scoped_lock lock(TheQueue().mutex);
        due.swap(TheQueue().work);
    }
    // Each piece is contained by itself, so one that throws does not stop those after it.
    for (Action& work : due) Contained("posted work", [&] { CallOnce(work); });
}

}  // namespace corvel
