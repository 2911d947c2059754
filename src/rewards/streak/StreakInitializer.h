#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

/// Starts the streak, and offers it to the floors below as their `StreakPort`.
class StreakInitializer : public VortanInitializer {
public:
    StreakInitializer();

    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
