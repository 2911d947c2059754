#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Action.h"
#include "game/puzzle_tables/LevelParameters.h"

namespace corvel {

class Node;
class Quest;

struct PositionInTile {
    /// From 1; 0 when the tile does not list the level.
    int position = 0;
    int tile = 0;
    int levelCount = 0;

    bool IsLast() const { return position == levelCount; }
    bool operator==(const PositionInTile&) const = default;
};

/// Answers about levels, words and quests in the language that is selected at that moment. `ReorderDic` says what the
/// level questions answer at the edges.
class NO_DBREADER {
public:
    NO_DBREADER() = delete;

    /// "UNK" until localization is ready.
    static const std::string& SelectedCode();

    static std::shared_ptr<const LevelParameters> GetLevelParameters(int levelID);
    static std::vector<int> GetLevelsAtTile(int tile_ID);
    static int GetMaxLevel();
    static int GetMaxTile();
    static std::optional<int> GetRandomCorvelLevel();
    static std::optional<int> GetRandomWordGameLevel();
    static bool IsOnlyCorvelMode();
    /// None without a parameter table, and for an id that is no level.
    static std::optional<PositionInTile> GetRelativeLevelAndTile(int levelID);

    /// Whether the word, as the wheel spells it, is in the dictionary and long enough to be a bonus.
    static bool IsHidden(const std::string& word);

    /// A new quest, whose conditions are filed in the profile at every call. Null for an unknown id.
    static std::shared_ptr<Quest> GetQuestByID(int QuestID);
};

class DBReader_Template {
public:
    DBReader_Template() = delete;

    static void Initialize(Node& /*go*/, const Action& callback) { Call(callback); }

    static std::vector<int> GetLevelsAtTile(int tile_ID) { return NO_DBREADER::GetLevelsAtTile(tile_ID); }
    static int GetMaxTile() { return NO_DBREADER::GetMaxTile(); }
    static int GetMaxLevel() { return NO_DBREADER::GetMaxLevel(); }
    static std::optional<PositionInTile> GetRelativeLevelAndTile(int levelID) {
        return NO_DBREADER::GetRelativeLevelAndTile(levelID);
    }
    static std::shared_ptr<Quest> GetQuestByID(int QuestID) { return NO_DBREADER::GetQuestByID(QuestID); }

    // The quest table does not chain its quests, so these find nothing.

    static std::shared_ptr<Quest> GetNextLevelsQuest(int /*previousTile*/) { return nullptr; }
    static std::vector<std::shared_ptr<Quest>> GetAllStartingNonLevelsMenuQuestList(
        const std::string& /*LevelsQuest*/) {
        return {};
    }
    static std::vector<std::shared_ptr<Quest>> GetNextNonLevelsMenuQuestList(const Quest& /*quest*/,
                                                                             const std::string& /*LevelsQuest*/) {
        return {};
    }
};

class DBReader : public DBReader_Template {
public:
    /// Null for an id that is no level.
    static std::shared_ptr<const LevelParameters> GetLevelParameters(int id) {
        return NO_DBREADER::GetLevelParameters(id);
    }
    static int GetNumberOfLevelParameters() { return NO_DBREADER::GetMaxLevel(); }
};

}  // namespace corvel
