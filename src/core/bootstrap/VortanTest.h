#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

/// The smallest possible module, to copy from. It is not in the game's list.
class VortanTest : public VortanInitializer {
public:
    VortanTest()
        : VortanInitializer({.vortanName = "Vortan Test",
                             .required = true,
                             .scriptingSymbols = {"V_TEST"},
                             .dependencies = {"Localization", "PopUps"}}) {}
};

}  // namespace corvel
