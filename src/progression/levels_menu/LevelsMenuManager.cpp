/*
 * Leads on from the map: back to the menu scene, which takes a game flow and does nothing without
 * one, or to the quest and shop popups.
 */
#include "progression/levels_menu/LevelsMenuManager.h"

#include "game/game_flow/GameFlow_Template.h"
#include "ui/popups/PopUp.h"

namespace corvel {

void LevelsMenuManager::BackToMenu() {
    const auto flow = GameFlow_Template::i();
    if (flow) flow->ChangeScene(flow->menuSceneName(), flow->MenuLevelsToMenu_LoadingScreen());
}

void LevelsMenuManager::LoadQuestUIScene() {
    PopUp::ShowAdvancedPopUp(PopUp::QUEST_ADV_POPUP);
}

void LevelsMenuManager::ShowMarket() {
    PopUp::ShowAdvancedPopUp(PopUp::MARKET_ADV_POPUP);
}

}  // namespace corvel
