#pragma once

#include "engine/json/Members.h"

namespace corvel {

/// The members of the game flow's settings that are needed before there is a game flow. `GameBehaviour` derives from
/// this and is read from the same file.
struct StartupBehaviour {
    static constexpr const char* resourceName = "GameBehaviour";

    int VersionCode = -1;
    /// Start as a fresh install, ignoring saved files.
    bool ForceNewProfile = false;

    void Describe(Members& m) {
        m("VersionCode", VersionCode);
        m("ForceNewProfile", ForceNewProfile);
    }
};

}  // namespace corvel
