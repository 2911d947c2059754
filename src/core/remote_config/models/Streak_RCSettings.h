#pragma once

#include <string>
#include <string_view>

#include "core/remote_config/RemoteConfigModel.h"

namespace corvel {

struct Streak_RCSettings : RemoteConfigModelOf<Streak_RCSettings> {
    static constexpr std::string_view RC_KEY = "STREAK";

    /// Seconds after its last step at which the streak is lost.
    int STREAK_OVERTIME = 0;
    /// One reward text a step, separated by commas.
    std::string STREAK_REWARDS;
    /// The rank at which the streak unlocks.
    int PROGLVL_STREAK_POPUP = 0;
    int SHOW_COMPLETED_POPUP_COUNT = 0;

    void Describe(Members& m) {
        m("STREAK_OVERTIME", STREAK_OVERTIME);
        m("STREAK_REWARDS", STREAK_REWARDS);
        m("PROGLVL_STREAK_POPUP", PROGLVL_STREAK_POPUP);
        m("SHOW_COMPLETED_POPUP_COUNT", SHOW_COMPLETED_POPUP_COUNT);
    }
};

}  // namespace corvel
