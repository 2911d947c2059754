#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

struct GEvent_MergeSessionResults;

/// Gives one level of experience for every session that is merged into the profile.
class ExperienceSystem {
public:
    static void Initialize();
    static void MergeResults(GEvent_MergeSessionResults& info);

    /// The last merge raised the rank, and `FireUpdateExp` has not told of it yet.
    static bool IsNewLevel() { return newLevel; }
    /// Has the progress bars show the last merge.
    static void FireUpdateExp();

private:
    static inline bool newLevel = false;
};

class ExpSystemInitializer : public VortanInitializer {
public:
    ExpSystemInitializer();
    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
