#pragma once

#include "game/game_flow/level/InGameUIController_Template.h"

namespace corvel {

/// Serves the buttons around the board of the main mode.
class CorvelInGameUIController : public InGameUIController_Template {
public:
    Ref<Node> QuestRedLight;

    void ActivateQuestLight() override { SetQuestLight(true); }
    void DeactivateQuestLight() override { SetQuestLight(false); }
    /// Also ends the tutorial that points at the quests.
    void ShowQuestPopUp() override;

private:
    void SetQuestLight(bool on) const;
};

}  // namespace corvel
