#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

/// Has nothing to start: the console is made with the other feature screens.
class DebugConsoleInitialize : public VortanInitializer {
public:
    DebugConsoleInitialize()
        : VortanInitializer({.vortanName = "DebugConsole",
                             .scriptingSymbols = {"V_DBG"},
                             .dependencies = {"CurrencySystem", "GameFlow: Data Load"}}) {}
};

}  // namespace corvel
