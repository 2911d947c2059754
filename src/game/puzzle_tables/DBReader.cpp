/*
 * Answers questions about levels and words in the selected language, and builds quests from their
 * table rows. Level questions go to the ReorderDic orders, while words and quests are read from
 * the tables in BBDDManager. The language is asked for again at each call, so a change shows in
 * the next answer. Until the tables are loaded, no quest is found and no word counts as hidden.
 */
#include "game/puzzle_tables/DBReader.h"

#include <algorithm>

#include "core/localization/Localization.h"
#include "core/remote_config/RemoteConfigManager.h"
#include "core/util/Trace.h"
#include "game/profile/quests/QuestProfile.h"
#include "game/puzzle_tables/ReorderDic.h"
#include "game/puzzle_tables/ScriptableBBDD.h"
#include "platform/Unicode.h"

namespace corvel {
namespace {

std::shared_ptr<Quest> TransformToQuest(const BBDDQuest& row) {
    auto quest = std::make_shared<Quest>(row.ID, row.Type, row.Parent_Levels_Menu_ID, row.Quest_Title_Key,
                                         row.Quest_Desc_Key, row.Reward, row.QuestParent);
    // The ID is generated from the quest itself and must be set before the loop, because each
    // condition is handed quest->UniqueID() there.
    quest->SetUniqueID(QuestProfile::GenerateUniqueID(*quest));
    QuestConditionList conditions;
    for (const BBDDQuestCondition& goal : row.Conditions) {
        const auto condition = QuestProfile::AddCondition(goal.Type);
        if (!condition) {
            Trace::LogErrorFormat("Quest {0} has a condition of the unknown kind {1}", row.ID, goal.Type);
            // A row with three conditions, one of them of an unknown kind, still gives a quest,
            // with two conditions.
            continue;
        }
        condition->SET_QuestCondition(goal.ID, quest->UniqueID(), goal.Type, *quest, goal.Condition_Title_Key,
                                      goal.Condition_Desc_Key, goal.Parameter1, goal.Parameter2);
        conditions.push_back(condition);
    }
    quest->DefineQuestConditions(std::move(conditions));
    return quest;
}

}  // namespace

const std::string& NO_DBREADER::SelectedCode() {
    return PrimaryCode(Localization::SelectedLanguage());
}

std::shared_ptr<const LevelParameters> NO_DBREADER::GetLevelParameters(int levelID) {
    return ReorderDic::GetPuzzle_ID(levelID, SelectedCode());
}

std::vector<int> NO_DBREADER::GetLevelsAtTile(int tile_ID) {
    return ReorderDic::GetLevelsTile(tile_ID, SelectedCode());
}

int NO_DBREADER::GetMaxLevel() {
    return ReorderDic::GetMaxLevel(SelectedCode());
}

int NO_DBREADER::GetMaxTile() {
    // The last level lies on the highest tile, as orders are built tile by tile. For an empty
    // order this asks for level 0 and so gives tile 0.
    return ReorderDic::GetTileOfLevel(GetMaxLevel(), SelectedCode());
}

std::optional<int> NO_DBREADER::GetRandomCorvelLevel() {
    return ReorderDic::GetRandomCorvelLevel(SelectedCode());
}

std::optional<int> NO_DBREADER::GetRandomWordGameLevel() {
    return ReorderDic::GetRandomWordGameLevel(SelectedCode());
}

bool NO_DBREADER::IsOnlyCorvelMode() {
    return ReorderDic::IsOnlyCorvelMode(SelectedCode());
}

std::optional<PositionInTile> NO_DBREADER::GetRelativeLevelAndTile(int levelID) {
    const auto table = BBDDManager::BBDD ? BBDDManager::BBDD->LevelParameters_Table : nullptr;
    if (levelID <= 0 || !table || !table->LevelParameters_list) return std::nullopt;

    const auto listed = table->LevelParameters.find(levelID);
    // The parameter table takes precedence over the play order. In the fallback the pointer
    // outlives the temporary shared_ptr because the cache still owns the order, so nothing may
    // drop the cache before the return.
    const LevelParameters* level =
        listed != table->LevelParameters.end() ? listed->second : GetLevelParameters(levelID).get();
    if (!level) return std::nullopt;

    const std::vector<int> ids = GetLevelsAtTile(level->ParentLevel);
    const auto found = std::ranges::find(ids, levelID);
    // Level 7 in a tile that lists 6, 7 and 8 gets position 2 of 3. The tile may come from the
    // parameter table but the list comes from the order, so the level can be absent from it.
    return PositionInTile{.position = found == ids.end() ? 0 : static_cast<int>(found - ids.begin()) + 1,
                          .tile = level->ParentLevel,
                          .levelCount = static_cast<int>(ids.size())};
}

bool NO_DBREADER::IsHidden(const std::string& word) {
    const auto rules = RemoteConfigManager::GamePlaySettings();
    // Length is counted in code points, not bytes. With a minimum of 4, a word of three is refused
    // before the tables are read; without settings there is no minimum.
    if (rules && CodePointCount(word) < rules->HIDDEN_WORD_MIN_LENGTH) return false;
    if (!BBDDManager::BBDD) {
        Trace::LogError("No hay BBDD al intentar buscar Hidden " + word);
        return false;
    }
    const auto dictionary = BBDDManager::BBDD->Dictionaries_Table.ValueOr(SelectedCode());
    if (!dictionary) {
        Trace::LogErrorFormat("No existe la tabla de Idioma: DIC_{0} Al intentar de Buscar Hidden: {1}", SelectedCode(),
                              word);
        return false;
    }
    return dictionary->Find(word).has_value();
}

std::shared_ptr<Quest> NO_DBREADER::GetQuestByID(int QuestID) {
    const auto table = BBDDManager::BBDD ? BBDDManager::BBDD->Quests_Table : nullptr;
    if (!table || !table->Quests.contains(QuestID)) return nullptr;
    return TransformToQuest(*table->Quests.at(QuestID));
}

}  // namespace corvel
