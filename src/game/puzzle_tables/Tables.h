#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/puzzle_tables/LevelParameters.h"
#include "game/puzzle_tables/TableRows.h"

namespace corvel {

/// Points into a table's own list. Of rows with the same id, it has the first.
template <class Row>
using RowsById = std::unordered_map<int, const Row*>;

/// A table of the puzzle tables. It must not change once it is indexed.
class Table_BBDD {
public:
    std::string Table_Name;

    Table_BBDD() = default;
    Table_BBDD(const Table_BBDD&) = delete;
    Table_BBDD& operator=(const Table_BBDD&) = delete;
    virtual ~Table_BBDD() = default;

    virtual void Describe(Members& m);
};

/// A table that each language has its own of.
class LanguageTable_BBDD : public Table_BBDD {
public:
    /// A primary code, such as "EN".
    std::string Language;

    void Describe(Members& m) override;
};

class DicTable_BBDD : public LanguageTable_BBDD {
public:
    /// Rows parted by spaces, each WORD=WORD_ORIG, or WORD alone when the two are the same.
    std::string Words;

    /// The first row with exactly this `WORD`.
    std::optional<Dic_OrigWord_Tuple> Find(std::string_view word) const;

    void Describe(Members& m) override;

private:
    void BuildIndex() const;

    /// Built by the first search, as a run needs one language's at most.
    mutable std::unordered_map<std::string_view, std::string_view> spellings;
};

class LevelWordsTable_BBDD : public LanguageTable_BBDD {
public:
    std::vector<Dic_LevelWords_Tuple> listWords;
    RowsById<Dic_LevelWords_Tuple> Words;

    void Initialize();
    void Describe(Members& m) override;
};

class CorvelTable_BBDD : public LanguageTable_BBDD {
public:
    std::vector<CorvelLevelData> corvelLevelsList;
    RowsById<CorvelLevelData> CorvelLevels;

    void Initialize();
    void Describe(Members& m) override;
};

/// The tile of each level id, for all languages.
class ParamTable_BBDD : public Table_BBDD {
public:
    std::optional<std::vector<corvel::LevelParameters>> LevelParameters_list;
    RowsById<corvel::LevelParameters> LevelParameters;

    void Initialize();
    void Describe(Members& m) override;
};

class QuestTable_BBDD : public Table_BBDD {
public:
    std::vector<BBDDQuest> Quests_list;
    RowsById<BBDDQuest> Quests;

    void Initialize();
    void Describe(Members& m) override;
};

}  // namespace corvel
