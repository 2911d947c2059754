#include "core/bootstrap/LoadingStarters.h"

#include <memory>

namespace corvel {

void LoadingStarters::WaitForOthers_AddStarter(Action starter) {
    if (starter) WaitForOthers_Starter.push_back(std::move(starter));
}

void LoadingStarters::Run(Action allDone) {
    if (WaitForOthers_Starter.empty()) return Call(allDone);
    // The count is shared, because a starter may call a copy of the finisher.
    WaitForOthers_Finisher = [remaining = std::make_shared<std::size_t>(WaitForOthers_Starter.size()), allDone] {
        if (--*remaining == 0) Call(allDone);
    };
    for (const Action& starter : std::vector(WaitForOthers_Starter)) starter();
}

}  // namespace corvel
