#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

/// The roulette needs no start of its own.
class RouletteInitializer : public VortanInitializer {
public:
    RouletteInitializer();
};

/// Puts the roulette behind the interface that the levels call.
void InstallRoulettePort();

}  // namespace corvel
