#pragma once

#include "engine/base/Seam.h"

namespace corvel {

/// The features that unlock by rank.
class FeatureUnlocks : public Seam<FeatureUnlocks> {
public:
    /// Unlocks whatever is due at `rank`, pays its free items and announces it.
    virtual void CheckUnlocks(int /*rank*/) {}
    /// Only sets the profile's flags of whatever is due at `rank`.
    virtual void UnlockWithoutItems(int /*rank*/) {}
};

}  // namespace corvel
