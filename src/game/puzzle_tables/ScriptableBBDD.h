#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "game/puzzle_tables/Tables.h"

namespace corvel {

/// The puzzle tables: all of the game's levels, dictionaries and quests. tools/bake/steps/levels.py writes them.
class ScriptableBBDD {
public:
    template <class Table>
    using ByLanguage = OrderedMap<std::string, std::shared_ptr<Table>>;

    std::int64_t ModifiedBBDD_Time = 0;
    /// A table of an unknown kind is null.
    std::vector<std::shared_ptr<Table_BBDD>> Tables;

    ByLanguage<DicTable_BBDD> Dictionaries_Table;
    ByLanguage<LevelWordsTable_BBDD> LevelWords_Table;
    ByLanguage<CorvelTable_BBDD> CorvelLevels_Table;
    /// Either may be null.
    std::shared_ptr<ParamTable_BBDD> LevelParameters_Table;
    std::shared_ptr<QuestTable_BBDD> Quests_Table;

    static std::shared_ptr<ScriptableBBDD> LoadResource(const std::string& name);
    /// Throws JsonError.
    static std::shared_ptr<ScriptableBBDD> Parse(std::string_view json);

    /// Sorts and indexes `Tables`. Of two tables for the same purpose, the later one holds.
    void Initialize();
};

class BBDDManager {
public:
    static constexpr const char* prefsPathFromResources = "BBDD/BBDD";

    /// Null until the module has loaded them.
    static inline std::shared_ptr<const ScriptableBBDD> BBDD;

    static void Initialize(const std::shared_ptr<ScriptableBBDD>& asset);
};

}  // namespace corvel
