/*
 * Puts puzzle tables and remote settings in place for a test, either the shipped ones or a small
 * set built here. Both ways go through UseTables, which sets the remote defaults, hands the tables
 * to BBDDManager and drops the cache of ReorderDic.
 */
#include "tests/support/PuzzleFixture.h"

#include <fmt/core.h>

#include "core/localization/Localization.h"
#include "engine/resources/Resources.h"
#include "game/puzzle_tables/ReorderDic.h"
#include "game/puzzle_tables/ScriptableBBDD.h"
#include "tests/support/RemoteModels.h"

namespace corvel {
namespace {

constexpr const char* sharedTables = R"({"Tables": [
    {"Kind": "ParamTable_BBDD", "LevelParameters_list": [{"ID": 1, "ParentLevel": 1}, {"ID": 2, "ParentLevel": 2}]},
    {"Kind": "QuestTable_BBDD", "Quests_list": [{"ID": 1, "Type": "DAILY", "Reward": 30, "Conditions": [
        {"ID": 1, "Type": "PLAY", "Parameter1": 3},
        {"ID": 2, "Type": "RUSH", "Parameter1": 3},
        {"ID": 3, "Type": "LEVELS", "Parameter1": 3}]}]}]})";

// The reference stays valid after the return because the list shares ownership of the table.
template <class Table>
Table& AddTable(ScriptableBBDD& tables, const std::string& language) {
    const auto table = std::make_shared<Table>();
    table->Language = language;
    tables.Tables.push_back(table);
    return *table;
}

void AddLanguage(ScriptableBBDD& tables, const std::string& language, char answerPrefix) {
    auto& puzzles = AddTable<CorvelTable_BBDD>(tables, language).corvelLevelsList;
    // With the prefix 'A', row 1 has the answer "A1" and row 20 has "A20".
    for (int id = 1; id <= 20; ++id) puzzles.push_back({id, fmt::format("{}{}", answerPrefix, id), "sun", "key", 1, 4});
    AddTable<LevelWordsTable_BBDD>(tables, language).listWords = {
        {4, "TEA,EAT"}, {5, "CAFE|ACE"}, {8, "STAR,RATS,ARTS,TAR,RAT"}, {9, "ALONE"}};
    // CAFE is listed with two spellings, CAFÉ first and CAFÈ second.
    AddTable<DicTable_BBDD>(tables, language).Words = "AT ATE CAFE=CAFÉ CAFE=CAFÈ EAT TEA TSAR";
}

void UseTables(const std::shared_ptr<ScriptableBBDD>& tables) {
    // A language that a test has already set up is kept.
    if (!Localization::Initilized()) Localization::Initialize(nullptr, LanguageId::English, false);
    UseRemoteDefaults();
    BBDDManager::Initialize(tables);
    ReorderDic::DropCache();
}

}  // namespace

void UseShippedPuzzles() {
    UseTables(Resources::Load<ScriptableBBDD>(BBDDManager::prefsPathFromResources));
}

void UseSmallPuzzles(const std::string& order) {
    const auto tables = ScriptableBBDD::Parse(sharedTables);
    AddLanguage(*tables, "EN", 'A');
    AddLanguage(*tables, "ES", 'E');
    // Has to come before the orders below, because it applies the remote defaults, and a default
    // for the same key would replace an order set earlier.
    UseTables(tables);
    for (const char* key : {"LEVEL_ORDER_EN", "LEVEL_ORDER_ES"}) {
        // The order is wrapped as the key's JSON text, so "1,2" becomes {"LEVELS":"1,2"}.
        UseRemoteText(key, Json(Json::Object{{"LEVELS", order}}).Dump());
    }
}

}  // namespace corvel
