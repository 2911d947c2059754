/*
 * Declares two start-up steps by the data they hand to their base class: a name, scripting symbols
 * and the steps they depend on. The first does real work in its `Initialize`, while the second is
 * only an entry with its dependencies.
 */
#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

class BackgroundCanvasInitializer : public VortanInitializer {
public:
    // The dependency strings have to match the names of other steps exactly.
    BackgroundCanvasInitializer()
        : VortanInitializer({.vortanName = "Background Canvas",
                             .required = true,
                             .scriptingSymbols = {"V_BAC"},
                             .dependencies = {"GameFlow: Data Load"}}) {}

    void Initialize(const VortanInitParameters& parameters) override;
};

/// Has nothing to start.
class BasicSceneesInitializer : public VortanInitializer {
public:
    BasicSceneesInitializer()
        : VortanInitializer({.vortanName = "Basic Scenes",
                             .scriptingSymbols = {"V_BS"},
                             .dependencies = {"GameFlow: Data Load", "GameFlow: Start Game"},
                             .needsInitialization = false}) {}
};

}  // namespace corvel
