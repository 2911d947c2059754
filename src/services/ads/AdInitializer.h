#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

/// On a first start in the European Union, it holds the splash until the player has answered the consent box.
class AdInitializer : public VortanInitializer {
public:
    AdInitializer()
        : VortanInitializer({.vortanName = "Ads",
                             .required = true,
                             .scriptingSymbols = {"V_ADS"},
                             .dependencies = {"PopUps", "GameFlow: Data Load"}}) {}

    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
