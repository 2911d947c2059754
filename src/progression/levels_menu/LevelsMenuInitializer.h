/*
 * Describes the levels menu to the bootstrap by a name, one scripting symbol and two named
 * dependencies, and marks it as needing no initialization.
 */
#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

/// Has nothing to start.
class LevelsMenuInitializer : public VortanInitializer {
public:
    LevelsMenuInitializer()
        : VortanInitializer({.vortanName = "LevelsMenu",
                             .scriptingSymbols = {"V_MAP"},
                             .dependencies = {"GameFlow: Data Load", "GameFlow: Start Game"},
                             .needsInitialization = false}) {}
};

}  // namespace corvel
