#pragma once

#include <vector>

#include "core/events/GEvent.h"
#include "game/profile/FeatureUnlocks.h"
#include "progression/unlocks/Unlock.h"

namespace corvel {

struct GEvent_Progression_Unlock : GEvent<GEvent_Progression_Unlock> {
    UnlockPtr Unlock;
};

/// Unlocks features as the player's rank grows.
class ProgressionManager : public FeatureUnlocks {
public:
    /// The last unlock that the latest check made, if it made any. It is not saved.
    static inline UnlockPtr LastUnlocked;

    /// Unlocks what is due at this rank, lowest first, pays its items and announces it. Answers what it unlocked.
    static std::vector<UnlockPtr> Check(int levelID);
    /// The locked feature of the lowest rank, if any.
    static UnlockPtr GetNextUnlock();
    static UnlockPtr NextUnlock() { return GetNextUnlock(); }
    static bool IsRouletteUnlocked();

    /// Gives a profile of a version without unlocks what its levels would have earned.
    static void FixProgression_UpdateFrom10OrLower();

    void CheckUnlocks(int rank) override { Check(rank); }
    void UnlockWithoutItems(int rank) override;
};

}  // namespace corvel
