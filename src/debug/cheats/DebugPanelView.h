#pragma once

#include "game/game_flow/level/DebugPanel.h"

namespace corvel {

/// The panel with the tab that opens it.
DebugPanel& BuildDebugPanel(Node& scene);

}  // namespace corvel
