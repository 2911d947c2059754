#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

/// Makes the sound system, with the player's volumes. Without a game flow it does nothing and never reports ready.
class SoundSystemInitializer : public VortanInitializer {
public:
    SoundSystemInitializer();

    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
