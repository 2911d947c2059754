/*
 * Two steps of the startup: one creates the game flow and loads its data, the other starts the
 * game once the required steps are done. Each reports its end through `parameters.Callback`.
 */
#include "game/game_flow/GameFlowInitializers.h"

#include "game/game_flow/GameFlow.h"
#include "game/puzzle_tables/DBReader.h"

namespace corvel {

// The puzzle tables come first because the upgrade of an old profile reads them.
GameFlowInitializer_ProfileLoad::GameFlowInitializer_ProfileLoad()
    : VortanInitializer({.vortanName = "GameFlow: Data Load",
                         .required = true,
                         .scriptingSymbols = {"V_GF"},
                         .dependencies = {"CurrencySystem", "ScriptableBBDD"}}) {}

// The steps run as a chain: the settings are loaded, the flow is initialized with them, then
// `DBReader_Template` is initialized, and it receives the final callback.
void GameFlowInitializer_ProfileLoad::Initialize(const VortanInitParameters& parameters) {
    const Ref<GameFlow> flow = parameters.gameObject->Add<GameFlow>();
    // The parameters are captured by copy, because the callback can run after this method has
    // returned.
    const Action done = [parameters] { DBReader_Template::Initialize(*parameters.gameObject, parameters.Callback); };
    parameters.SettingsLoaderHelper<GameBehaviour>(
        GameFlow::GameBehaviour_ResLocation,
        [flow, done](std::shared_ptr<GameBehaviour> behaviour) { flow->Initialize(std::move(behaviour), done); });
}

GameFlowInitializer_StartGame::GameFlowInitializer_StartGame()
    : VortanInitializer({.vortanName = "GameFlow: Start Game",
                         .scriptingSymbols = {"V_GF"},
                         .dependencies = {VortanLinker::allRequired}}) {}

void GameFlowInitializer_StartGame::Initialize(const VortanInitParameters& parameters) {
    // A missing flow does not hold up the startup: the callback is called either way.
    if (const auto flow = GameFlow::i()) flow->StartGame();
    Call(parameters.Callback);
}

}  // namespace corvel
