/*
 * Declares the particle module to the startup code as a required one named "Particles", with its
 * work in `Initialize`.
 */
#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

class ParticleSystemInitializer : public VortanInitializer {
public:
    ParticleSystemInitializer()
        : VortanInitializer({.vortanName = "Particles", .required = true, .scriptingSymbols = {"V_PAR"}}) {}

    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
