/*
 * Sets up the game flow that the flow tests drive. It registers the scenes, loads the splash, adds
 * the modules and starts the flow, then runs time until the expected scene is there. From then on
 * a test enters a level, ends it through the level's own calls and waits until the loading screen
 * is idle.
 */
#include "tests/game/game_flow/FlowTest.h"

#include "engine/resources/Resources.h"
#include "game/currency/CurrencyManager.h"
#include "game/game_flow/LoadingScreenManager.h"
#include "game/game_flow/LoadingScreenView.h"
#include "game/game_flow/level/HeadsUpBar.h"
#include "game/game_flow/level/InGameUIController_Template.h"
#include "game/game_flow/menu/MenuView.h"
#include "game/profile/ExperienceSystem.h"
#include "tests/support/PuzzleFixture.h"
#include "ui/background/BackgroundCanvas.h"
#include "ui/background/BackgroundCanvasManager.h"
#include "ui/kit/Canvases.h"

namespace corvel {
namespace {

void BuildBareLevel(Node& scene) {
    BuildBackground(scene);
    const kit::ScreenCanvas screen = kit::AddCanvas(scene, "Level");
    AddHeadsUpBar(screen.content, screen.root.Add<BareLevel>(), screen.root.Add<InGameUIController_Template>());
}

}  // namespace

void BareLevel::OnFirstFrame() {
    GameController_Template::OnFirstFrame();
    // Fired after the base class has done its own first frame. The level counts as ready only when
    // the loading screen lets go of it.
    GEvent_GC_InitializeSatelites().FireEvent();
    Start(_waitLoadingScreen([this] { ready = true; }));
}

void FlowTest::StartGame(const std::string& scene) {
    UseSmallPuzzles();
    StartPopUps();
    for (const char* empty : {GameFlow::splashScene, GameFlow::mapScene}) Scenes::Register(empty, [](Node&) {});
    for (const char* level : {CORVEL_GAMESCENE, WORDGAME_GAMESCENE}) Scenes::Register(level, BuildBareLevel);
    Scenes::Register(GameFlow::loadingScene, BuildLoadingScene);
    Scenes::Register(GameFlow::menuScene, BuildMenu);
    Scenes::Load(GameFlow::splashScene);
    RunFrames();

    Node& modules = Scenes::AddNode("Modules");
    modules.Add<CurrencyManager>().Initialize(Resources::Load<CurrencySettings>("CurrencySettings"));
    modules.Add<BackgroundCanvasManager>().Initialize(
        Resources::Load<BackgroundCanvasSettings>(BackgroundCanvasManager::prefsPathFromResources));
    // These two are set here, so a value that a test gave them before StartGame is lost. The flow
    // gets the shared settings object itself, which is why tests can still change other settings
    // while the game runs.
    settings->NewProfilePanel = false;
    settings->_infinite_Levels = false;
    modules.Add<GameFlow>().Initialize(settings, nullptr);
    ExperienceSystem::Initialize();
    Flow().StartGame();
    RunSeconds(2);
    ASSERT_EQ(GameFlow::CurrentScene(), scene);
}

void FlowTest::Arrive() {
    RunSeconds(1);
    // A failed ASSERT leaves only this function. The test that called it goes on.
    ASSERT_FALSE(LoadingScreenManager::IsBusy());
}

void FlowTest::FinishLevel() {
    BareLevel::i()->LevelFinished();
    BareLevel::i()->Post_LevelFinished();
    Arrive();
}

}  // namespace corvel
