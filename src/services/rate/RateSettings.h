#pragma once

#include <string>
#include <vector>

#include "engine/json/Members.h"

namespace corvel {

struct RateSettings {
    /// Not consulted: the levels are the remote `RATE_LEVELS`.
    std::vector<int> RateLevels;
    /// The message box that asks.
    std::string PopUpPreset_first;
    /// Follow-ups, which are never shown.
    std::string PopUpPreset_second_Android;
    std::string PopUpPreset_second_IOS;

    void Describe(Members& m) {
        m("RateLevels", RateLevels);
        m("PopUpPreset_first", PopUpPreset_first);
        m("PopUpPreset_second_Android", PopUpPreset_second_Android);
        m("PopUpPreset_second_IOS", PopUpPreset_second_IOS);
    }
};

}  // namespace corvel
