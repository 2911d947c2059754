#pragma once

#include "engine/scene/Node.h"
#include "game/game_flow/level/InGameUIController_Template.h"

namespace corvel {

/// For a level whose quest light is one node, switched on and off.
class InGameUIController_Quest : public InGameUIController_Template {
public:
    Ref<Node> QuestRedLight;

    void ActivateQuestLight() override { SetQuestLight(true); }
    void DeactivateQuestLight() override { SetQuestLight(false); }

private:
    void SetQuestLight(bool on) const {
        if (QuestRedLight) QuestRedLight->SetActive(on);
    }
};

}  // namespace corvel
