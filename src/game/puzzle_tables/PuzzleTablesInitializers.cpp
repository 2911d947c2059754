/*
 * Hooks the puzzle tables and the level orders into startup as two modules. One loads the table
 * asset and indexes it; the other ties the order cache to remote configuration updates. Both call
 * back once their work is done.
 */
#include "game/puzzle_tables/PuzzleTablesInitializers.h"

#include "game/puzzle_tables/ReorderDic.h"
#include "game/puzzle_tables/ScriptableBBDD.h"

namespace corvel {

ScriptableBBDD_Initializer::ScriptableBBDD_Initializer()
    : VortanInitializer({.vortanName = "ScriptableBBDD", .required = true, .scriptingSymbols = {"V_SBD"}}) {}

void ScriptableBBDD_Initializer::Initialize(const VortanInitParameters& parameters) {
    parameters.LoadSettingsOrDefaults<ScriptableBBDD>(BBDDManager::prefsPathFromResources,
                                                      [ready = parameters.Callback](const auto& asset) {
                                                          // The tables are in place before the callback runs,
                                                          // so whatever it starts can already look up rows.
                                                          BBDDManager::Initialize(asset);
                                                          Call(ready);
                                                      });
}

LevelReorderDicInitializer::LevelReorderDicInitializer()
    : VortanInitializer({.vortanName = "Level Reorder Dictionary",
                         .required = true,
                         .scriptingSymbols = {"V_LRO"},
                         .dependencies = {"Remote Config"}}) {}

void LevelReorderDicInitializer::Initialize(const VortanInitParameters& parameters) {
    // No order is built here; that waits for the first lookup.
    ReorderDic::Initialize();
    Call(parameters.Callback);
}

}  // namespace corvel
