/*
 * Both ways ask the game flow for an asynchronous scene change, and do nothing when there is no
 * flow instance.
 */
#include "debug/ad_test/AdTesterMenuButton.h"

#include "game/game_flow/GameFlow_Template.h"

namespace corvel {

void AdTesterMenuButton::GoToAdTestScene() {
    if (const auto flow = GameFlow_Template::i()) flow->ChangeScene(adTestScene, LoadingMode::ASync);
}

void AdTesterMenuButton::BackToMenu() {
    if (const auto flow = GameFlow_Template::i()) flow->ChangeScene(flow->menuSceneName(), LoadingMode::ASync);
}

}  // namespace corvel
