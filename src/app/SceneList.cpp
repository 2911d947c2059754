/*
 * Gives Scenes a builder for each scene key, adding to some of them the tools and feature marks
 * that the scenes' own code does not place. The order of registration matters, because start-up
 * loads the scene at index 0.
 */
#include "app/SceneList.h"

#include "core/bootstrap/VortanController.h"
#include "debug/TesterTools.h"
#include "debug/ad_test/AdTesterMenuButton.h"
#include "debug/ad_test/TestAds.h"
#include "engine/device/Device.h"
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
#include "rewards/daily_gift/DailyGiftUI.h"

namespace corvel {
namespace {

void BuildSplash(Node& scene) {
    // Application holds back its first pause notification for as long as it can find this
    // component.
    scene.AddChild("Modules").Add<VortanController>();
    BuildSplashCanvas(scene);
}

/// The features that lie above the menu add their marks to its buttons here.
void BuildMenuScene(Node& scene) {
    // The menu is built first, since the calls below hang their additions on the nodes it returns.
    const MenuView menu = BuildMenu(scene);
    AddMenuTools(scene, menu.adTester.node);
    AddDailyGiftUI(menu.gift);
    AddQuestLight(menu.quests.button, menu.quests.slab.Face());
}

// Joins two builders into one that runs them in order on the same node, so the tools find the
// scene already built.
SceneBuilder WithTools(void (*build)(Node&), void (*addTools)(Node&)) {
    return [build, addTools](Node& scene) {
        build(scene);
        addTools(scene);
    };
}

}  // namespace

void RegisterScenes() {
    Scenes::Register(GameFlow::splashScene, BuildSplash);
    Scenes::Register(GameFlow::loadingScene, BuildLoadingScene);
    Scenes::Register(GameFlow::menuScene, BuildMenuScene);
    Scenes::Register(GameFlow::mapScene, WithTools(BuildLevelsMenu, AddConsoleTab));
    Scenes::Register(CORVEL_GAMESCENE, WithTools(BuildCorvelScene, AddConsoleTab));
    Scenes::Register(WORDGAME_GAMESCENE, WithTools(BuildWordScene, AddWordLevelTools));
    // Registered last and only for testers, so the indices of the other scenes are the same for
    // everybody.
    if (Device::IsTester()) Scenes::Register(AdTesterMenuButton::adTestScene, BuildAdTestScene);
}

}  // namespace corvel
