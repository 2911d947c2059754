/*
 * Declares the start of the translations as a required module that depends on "GameFlow: Data
 * Load", because starting reads the language from the profile.
 */
#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

class LocalizationInitializer : public VortanInitializer {
public:
    LocalizationInitializer()
        : VortanInitializer({.vortanName = "Localization",
                             .required = true,
                             .scriptingSymbols = {"V_LOC"},
                             .dependencies = {"GameFlow: Data Load"}}) {}

    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
