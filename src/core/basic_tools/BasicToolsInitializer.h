/*
 * Defines the module that loads the version settings at start-up and stores them for VersionCode.
 */
#pragma once

#include "core/basic_tools/VersionCode.h"
#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

class BasicToolsInitializer : public VortanInitializer {
public:
    BasicToolsInitializer() : VortanInitializer({.vortanName = "Basic Tools", .scriptingSymbols = {"VORTAN"}}) {}

    void Initialize(const VortanInitParameters& parameters) override {
        // The module reports ready even when the asset is missing; settings is then null, and
        // labels keep their text.
        parameters.LoadThenReport<VersionCodeSettings>(VersionCodeSettings::ResourcesLocation,
                                                       [](auto settings) { VersionCode::settings = settings; });
    }
};

}  // namespace corvel
