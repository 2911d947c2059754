/*
 * Ends the quest tutorial, if that is the active one, before the quests open; without the tutorial
 * manager, the pop-up or the game flow, nothing happens.
 */
#include "play/corvel/CorvelInGameUIController.h"

#include "game/game_flow/GameFlow_Template.h"
#include "play/corvel/CorvelTutorialManager.h"
#include "ui/popups/PopUp.h"

namespace corvel {

void CorvelInGameUIController::ShowQuestPopUp() {
    const auto tutorials = CorvelTutorialManager::i();
    if (!tutorials || !PopUp::i() || !GameFlow_Template::i()) return;
    if (tutorials->Tutorial_active == CorvelTutorialManager::questTutorial) tutorials->FinishActiveTutorial();
    InGameUIController_Quest::ShowQuestPopUp();
}

}  // namespace corvel
