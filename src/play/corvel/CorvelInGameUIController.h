#pragma once

#include "game/game_flow/level/InGameUIController_Quest.h"

namespace corvel {

/// Serves the buttons around the board of the main mode.
class CorvelInGameUIController : public InGameUIController_Quest {
public:
    /// Also ends the tutorial that points at the quests.
    void ShowQuestPopUp() override;
};

}  // namespace corvel
