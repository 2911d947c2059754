#pragma once

#include "engine/scene/Task.h"

namespace corvel {

class Component;

/// The engine's list of running tasks, resumed in the order in which they were started.
class Tasks {
public:
    static TaskHandle Start(Component& owner, Task task);
    static void Stop(TaskRun& run);
    static void StopAll(const Component& owner);

    /// Resumes the tasks whose wait, begun in an earlier frame, is over.
    static void RunDue();
    static void RunEndOfFrame();

    /// Frees the tasks that have ended. A stopped task is not freed at once, as its own code may be what stopped it.
    static void DropEnded();

private:
    static void Resume(TaskRun& run);
    static void ResumeThose(bool (*isDue)(const TaskRun&));
};

}  // namespace corvel
