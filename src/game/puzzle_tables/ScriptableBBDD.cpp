/*
 * Reads the table asset from JSON and sorts its tables by purpose and language. Parse only fills
 * Tables; the lookups stay empty until ScriptableBBDD::Initialize has run. BBDDManager::Initialize
 * sees to that and then publishes the asset for the readers of BBDD.
 */
#include "game/puzzle_tables/ScriptableBBDD.h"

#include "core/util/Trace.h"
#include "engine/resources/Resources.h"

namespace corvel {
namespace {

std::shared_ptr<Table_BBDD> ReadTable(const Json& json) {
    const Json& kind = json["Kind"];
    if (kind == "DicTable_BBDD") return FromJson<std::shared_ptr<DicTable_BBDD>>(json);
    if (kind == "LevelWordsTable_BBDD") return FromJson<std::shared_ptr<LevelWordsTable_BBDD>>(json);
    if (kind == "CorvelTable_BBDD") return FromJson<std::shared_ptr<CorvelTable_BBDD>>(json);
    if (kind == "ParamTable_BBDD") return FromJson<std::shared_ptr<ParamTable_BBDD>>(json);
    if (kind == "QuestTable_BBDD") return FromJson<std::shared_ptr<QuestTable_BBDD>>(json);
    // Parse stores this null in Tables like any other entry; the casts in
    // ScriptableBBDD::Initialize all fail on it, so it is passed over there.
    return nullptr;
}

}  // namespace

std::shared_ptr<ScriptableBBDD> ScriptableBBDD::LoadResource(const std::string& name) {
    const std::optional<std::string> text = Resources::ReadFile("settings/" + name + ".json");
    // A missing file gives null, whereas text that is not valid JSON throws from Parse.
    return text ? Parse(*text) : nullptr;
}

std::shared_ptr<ScriptableBBDD> ScriptableBBDD::Parse(std::string_view json) {
    const Json root = Json::Parse(json);
    auto asset = std::make_shared<ScriptableBBDD>();
    ReadJson(root["ModifiedBBDD_Time"], asset->ModifiedBBDD_Time);
    for (const Json& table : root["Tables"].AsArray()) asset->Tables.push_back(ReadTable(table));
    return asset;
}

void ScriptableBBDD::Initialize() {
    // The language maps are emptied first, so a second run keeps no language that Tables no longer
    // has.
    Dictionaries_Table.Clear();
    LevelWords_Table.Clear();
    CorvelLevels_Table.Clear();
    for (const auto& table : Tables) {
        if (const auto dictionary = std::dynamic_pointer_cast<DicTable_BBDD>(table)) {
            Dictionaries_Table.Set(dictionary->Language, dictionary);
        } else if (const auto words = std::dynamic_pointer_cast<LevelWordsTable_BBDD>(table)) {
            words->Initialize();
            LevelWords_Table.Set(words->Language, words);
        } else if (const auto puzzles = std::dynamic_pointer_cast<CorvelTable_BBDD>(table)) {
            puzzles->Initialize();
            CorvelLevels_Table.Set(puzzles->Language, puzzles);
        } else if (const auto parameters = std::dynamic_pointer_cast<ParamTable_BBDD>(table)) {
            parameters->Initialize();
            LevelParameters_Table = parameters;
        } else if (const auto quests = std::dynamic_pointer_cast<QuestTable_BBDD>(table)) {
            quests->Initialize();
            Quests_Table = quests;
        }
    }
}

void BBDDManager::Initialize(const std::shared_ptr<ScriptableBBDD>& asset) {
    // Indexing comes before publishing, because readers get the asset as const and rely on its
    // maps being filled. The asset must not be null.
    asset->Initialize();
    BBDD = asset;
    Trace::LogFormat("BBDD INIT: Amount of Tables: {0}", asset->Tables.size());
}

}  // namespace corvel
