#pragma once

#include <functional>
#include <utility>

namespace corvel::sdk {

enum class Progress { Running, Completed, Faulted, Cancelled };

/// Something that a service does over time. Poll it once a frame; dropping it gives it up.
class Operation {
public:
    /// One that has already ended.
    explicit Operation(Progress outcome) : progress(outcome) {}
    /// `step` is called at each poll until it answers something other than `Running`.
    explicit Operation(std::function<Progress()> step) : step(std::move(step)) {}

    Progress Poll() {
        if (progress == Progress::Running) progress = step();
        return progress;
    }

private:
    Progress progress = Progress::Running;
    std::function<Progress()> step;
};

}  // namespace corvel::sdk
