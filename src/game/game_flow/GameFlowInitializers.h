#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

/// Makes the game flow, which loads the player's data.
class GameFlowInitializer_ProfileLoad : public VortanInitializer {
public:
    GameFlowInitializer_ProfileLoad();
    void Initialize(const VortanInitParameters& parameters) override;
};

/// Lets the splash end.
class GameFlowInitializer_StartGame : public VortanInitializer {
public:
    GameFlowInitializer_StartGame();
    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
