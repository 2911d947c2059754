#pragma once

#include <string>
#include <string_view>

#include "core/remote_config/RemoteConfigModel.h"

namespace corvel {

/// The rank at which each feature unlocks, and what the player is given then.
struct Progression_RCSettings : RemoteConfigModelOf<Progression_RCSettings> {
    static constexpr std::string_view RC_KEY = "PROGRESSION";

    int PROGLVL_ROULETTE = 0;
    int PROGLVL_HINT_BULLSEYE = 0;
    int PROGLVL_HINT_BULLSEYE_AMOUNT = 0;
    int PROGLVL_HINT_ROCKET = 0;
    int PROGLVL_HINT_ROCKET_AMOUNT = 0;
    /// A level, not a rank.
    int PROGLVL_STARTER_KIT_LEVEL = 0;
    /// A reward text.
    std::string PROGLVL_STARTER_KIT_REWARD;

    void Describe(Members& m) {
        m("PROGLVL_ROULETTE", PROGLVL_ROULETTE);
        m("PROGLVL_HINT_BULLSEYE", PROGLVL_HINT_BULLSEYE);
        m("PROGLVL_HINT_BULLSEYE_AMOUNT", PROGLVL_HINT_BULLSEYE_AMOUNT);
        m("PROGLVL_HINT_ROCKET", PROGLVL_HINT_ROCKET);
        m("PROGLVL_HINT_ROCKET_AMOUNT", PROGLVL_HINT_ROCKET_AMOUNT);
        m("PROGLVL_STARTER_KIT_LEVEL", PROGLVL_STARTER_KIT_LEVEL);
        m("PROGLVL_STARTER_KIT_REWARD", PROGLVL_STARTER_KIT_REWARD);
    }
};

}  // namespace corvel
