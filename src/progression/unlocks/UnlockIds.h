#pragma once

#include <map>
#include <string>
#include <vector>

#include "progression/unlocks/Unlock.h"

namespace corvel {

struct ProgresionProfile;

/// The catalogue of the features that unlock by rank.
class UnlockIds {
public:
    /// A player without word levels has only the roulette to unlock.
    static void RegenerateUnlocks();
    /// By ascending rank, as the remote settings have it now. Equal ranks keep their order.
    static std::vector<UnlockPtr> Unlocks();
    /// By alias, as the catalogue stood when this was first called.
    static const std::map<std::string, UnlockPtr>& Unlocks_ByName();

    /// The present profile's flags; null without a profile.
    static ProgresionProfile* Prog();

private:
    static inline std::vector<UnlockPtr> unlocks;
    static inline std::map<std::string, UnlockPtr> byName;
};

}  // namespace corvel
