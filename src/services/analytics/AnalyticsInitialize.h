/*
 * Declares the start-up step for analytics under its name, with its scripting symbol and the two
 * other modules it depends on.
 */
#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

class AnalyticsInitialize : public VortanInitializer {
public:
    AnalyticsInitialize()
        : VortanInitializer({.vortanName = "Analytics",
                             .scriptingSymbols = {"V_ANA"},
                             .dependencies = {"Localization", "ServiceCore"}}) {}

    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
