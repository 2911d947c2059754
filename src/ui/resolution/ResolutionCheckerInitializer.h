/*
 * Declares the start-up step that prepares screen rotation and the resolution checker; it names
 * the game's data load as a dependency and asks the game flow for the default orientation.
 */
#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

class ResolutionCheckerInitializer : public VortanInitializer {
public:
    ResolutionCheckerInitializer()
        : VortanInitializer({.vortanName = "ResolutionChecker",
                             .scriptingSymbols = {"V_RCH"},
                             .dependencies = {"GameFlow: Data Load"}}) {}

    /// Never reports ready without a game flow.
    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
