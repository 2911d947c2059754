/*
 * Gives the base class this module's name, scripting symbol and dependency on `ServiceCore`, and
 * starts the module through `Initialize`.
 */
#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

class RemoteConfigInitializer : public VortanInitializer {
public:
    RemoteConfigInitializer()
        : VortanInitializer(
              {.vortanName = "Remote Config", .scriptingSymbols = {"V_RC"}, .dependencies = {"ServiceCore"}}) {}

    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
