/*
 * Turns a language's order text into its list of levels. GenerateLanguage picks the way:
 * placeholders without a text, the Corvel rows alone when the profile says so, otherwise
 * GenerateList, which splits the text at semicolons, colons and commas. The Append helpers look up
 * rows and add levels to the end of the list they are given, so the order of these calls is the
 * order of play.
 */
#include "core/remote_config/RemoteConfigManager.h"
#include "core/util/Trace.h"
#include "game/profile/Profile.h"
#include "game/puzzle_tables/ReorderDic.h"
#include "game/puzzle_tables/ScriptableBBDD.h"
#include "platform/Strings.h"

namespace corvel {
namespace {

constexpr int placeholderLevels = 200;
constexpr int levelsPerCorvelOnlyTile = 5;

int NextID(const ReorderDic::Order& order) {
    return static_cast<int>(order.size()) + 1;
}

bool AppendCorvelLevel(ReorderDic::Order& order, int id, int tile, int rowID, const std::string& lang) {
    try {
        // The row is fetched before emplace_back runs, so a throw leaves the list untouched.
        order.emplace_back(id, CORVEL_GAMESCENE, tile, ReorderDic::GetCorvelLevelData(rowID, lang));
        return true;
    } catch (const CorvelLevelDataException&) {
        return false;
    }
}

/// Whether every item gave a level.
bool AppendCorvelLevels(ReorderDic::Order& order, int tile, std::string_view items, const std::string& lang) {
    bool complete = true;
    for (const std::string& item : Split(items, ',')) {
        const std::optional<int> rowID = ParseInt(item);
        if (!rowID) Trace::LogErrorFormat("Corvel Levels Error: TryParse failed at: {0}", tile);
        // The loop goes on after a failure, so the items that follow are still added.
        if (!rowID || !AppendCorvelLevel(order, NextID(order), tile, *rowID, lang)) complete = false;
    }
    return complete;
}

void AppendWordLevels(ReorderDic::Order& order, int tile, std::string_view items, const std::string& lang) {
    const std::vector<std::string> list = Split(items, ',');
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::optional<int> rowID = ParseInt(list[i]);
        if (!rowID) {
            Trace::LogErrorFormat("Generating PuzzleID Dic Error: TryParse failed at: {0}", i);
        } else if (auto words = ReorderDic::GetWordGameLevelParameters(*rowID, lang)) {
            order.emplace_back(NextID(order), WORDGAME_GAMESCENE, tile, std::move(*words));
        }
    }
}

Ref<LevelsOrder_RCSettings> OrderModel(const std::string& lang) {
    if (lang == "ES") return RemoteConfigManager::LevelsOrderSettings_ES();
    if (lang == "FR") return RemoteConfigManager::LevelsOrderSettings_FR();
    if (lang == "DE") return RemoteConfigManager::LevelsOrderSettings_DE();
    if (lang == "PT") return RemoteConfigManager::LevelsOrderSettings_PT();
    if (lang == "RU") return RemoteConfigManager::LevelsOrderSettings_RU();
    // Any other code, such as UNK, takes the English text, though its rows are still looked up
    // under the code itself.
    return RemoteConfigManager::LevelsOrderSettings_EN();
}

}  // namespace

std::string ReorderDic::GetRCString1(const std::string& lang) {
    const auto model = OrderModel(lang);
    return model ? model->LEVELS : "";
}

ReorderDic::Order ReorderDic::GenerateLanguage(const std::string& lang) {
    // This comes before the look at the profile, so a missing text gives placeholders even in the
    // Corvel-only game, which does not use the text's contents.
    if (GetRCString1(lang).empty()) {
        Trace::LogErrorFormat(
            "Reorder: para Lenguaje {0} No encuentro La string de reordenamiento 1 o está vacía. "
            "Pongo lista por defecto: 1-200.\nEsto no debería afectar al gameplay",
            lang);
        return default_list();
    }
    const auto profile = Profile::instance();
    return profile && profile->OnlyCorvelGame() ? GenerateListCorvelOnly(lang) : GenerateList(lang);
}

ReorderDic::Order ReorderDic::GenerateList(const std::string& lang) {
    Order order;
    int tile = 0;
    for (const std::string& piece : Split(GetRCString1(lang), ';')) {
        const std::vector<std::string> modes = Split(piece, ':');
        const bool complete = AppendCorvelLevels(order, ++tile, modes[0], lang);
        // Word levels follow only if every Corvel item succeeded. With 1,2,3:4,5;6,7:8 and no
        // Corvel row 2, tile 1 holds rows 1 and 3 as levels 1 and 2, word rows 4 and 5 are left
        // out, and row 6 becomes level 3.
        if (complete && modes.size() > 1) AppendWordLevels(order, tile, modes[1], lang);
    }
    return order;
}

ReorderDic::Order ReorderDic::GenerateListCorvelOnly(const std::string& lang) {
    const auto table = BBDDManager::BBDD ? BBDDManager::BBDD->CorvelLevels_Table.ValueOr(lang) : nullptr;
    Order order;
    for (int id = 1; table && id <= std::ssize(table->CorvelLevels); ++id) {
        // The row's ID serves as the level's ID too, so lookups by place need rows numbered from 1
        // without gaps. Rows 1 to 5 go on tile 1; row 6 gives 5 / 5 + 1, tile 2.
        AppendCorvelLevel(order, id, (id - 1) / levelsPerCorvelOnlyTile + 1, id, lang);
    }
    return order;
}

ReorderDic::Order ReorderDic::default_list() {
    Order order;
    for (int id = 1; id <= placeholderLevels; ++id) order.emplace_back(id, WORDGAME_GAMESCENE, 0);
    return order;
}

}  // namespace corvel
