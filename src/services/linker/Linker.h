/*
 * Gives the link component its concrete type and declares the bootstrap step, named "Linker", that
 * adds and configures it.
 */
#pragma once

#include "core/bootstrap/VortanInitializer.h"
#include "services/linker/Linker_Template.h"

namespace corvel {

class Linker : public Linker_Template {};

class LinkerInitialize : public VortanInitializer {
public:
    LinkerInitialize() : VortanInitializer({.vortanName = "Linker", .scriptingSymbols = {"V_LNK"}}) {}

    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
