#include "app/SceneList.h"

#include "core/bootstrap/VortanController.h"
#include "engine/scene/Scenes.h"
#include "game/game_flow/GameFlow.h"
#include "game/game_flow/LoadingScreenView.h"
#include "game/game_flow/menu/MenuView.h"
#include "game/game_flow/splash/SplashView.h"
#include "game/puzzle_tables/LevelParameters.h"
#include "play/corvel/CorvelScene.h"
#include "play/wordgame/WordScene.h"
#include "progression/levels_menu/LevelsMenuView.h"
#include "progression/quests/QuestLight.h"

namespace corvel {
namespace {

void BuildSplash(Node& scene) {
    scene.AddChild("Modules").Add<VortanController>();
    BuildSplashCanvas(scene);
}

/// The features that lie above the menu add their marks to its buttons here.
void BuildMenuScene(Node& scene) {
    const MenuView menu = BuildMenu(scene);
    AddQuestLight(menu.quests.button, menu.quests.slab.Face());
}

}  // namespace

void RegisterScenes() {
    Scenes::Register(GameFlow::splashScene, BuildSplash);
    Scenes::Register(GameFlow::loadingScene, BuildLoadingScene);
    Scenes::Register(GameFlow::menuScene, BuildMenuScene);
    Scenes::Register(GameFlow::mapScene, BuildLevelsMenu);
    Scenes::Register(CORVEL_GAMESCENE, BuildCorvelScene);
    Scenes::Register(WORDGAME_GAMESCENE, BuildWordScene);
}

}  // namespace corvel
