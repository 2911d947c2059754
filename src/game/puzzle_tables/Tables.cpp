/*
 * Turns the loaded lists of rows into lookups by id and searches the dictionary by word. A table's
 * list has to be filled before `Initialize`, and must then stay as it is, since the index holds
 * pointers into it. The dictionary has no such step: its first `Find` splits the text and keeps
 * views into it. `Describe` names only the lists and the text, so the indexes are never part of
 * the stored form.
 */
#include "game/puzzle_tables/Tables.h"

#include <algorithm>

#include "core/util/Trace.h"
#include "engine/json/Members.h"

namespace corvel {
namespace {

/// `repeated` begins the report of an id that comes again.
template <class Row, class IdMember>
RowsById<Row> IndexRows(const std::vector<Row>& rows, IdMember id, const std::string& repeated) {
    RowsById<Row> index;
    index.reserve(rows.size());
    for (const Row& row : rows) {
        // `emplace` leaves an existing entry alone. Ids 5, 7, 5 give two entries, with 5 at the
        // first row, and one logged error for the third.
        if (!index.emplace(row.*id, &row).second) Trace::LogError(repeated + std::to_string(row.*id));
    }
    return index;
}

std::string Title(const Table_BBDD& table) {
    return "La Tabla: " + table.Table_Name;
}

std::string Title(const LanguageTable_BBDD& table) {
    // The cast picks the overload for the base class. Without it this function would call itself
    // without end.
    return Title(static_cast<const Table_BBDD&>(table)) + " en Lenguaje " + table.Language;
}

constexpr const char* hasRepeatedId = " contiene un ID repetido: ";

}  // namespace

std::optional<Dic_OrigWord_Tuple> DicTable_BBDD::Find(std::string_view word) const {
    // An empty map stands for "not built yet", so a dictionary without words goes through the
    // building again at each search, which then has no rows to split.
    if (spellings.empty()) BuildIndex();
    const auto row = spellings.find(word);
    if (row == spellings.end()) return std::nullopt;
    return Dic_OrigWord_Tuple{std::string(row->first), std::string(row->second)};
}

void DicTable_BBDD::BuildIndex() const {
    // One more than the number of spaces is the most rows there can be, so the map need not grow
    // while it is filled.
    spellings.reserve(std::ranges::count(Words, ' ') + 1);
    for (std::string_view rest = Words; !rest.empty();) {
        const std::string_view row = rest.substr(0, rest.find(' '));
        // The last row has no space after it, so its size plus one would reach past the end; the
        // minimum then removes exactly what is left.
        rest.remove_prefix(std::min(row.size() + 1, rest.size()));
        const std::string_view word = row.substr(0, row.find('='));
        // "ANO=AÑO PAN" maps ANO to AÑO and PAN to itself, as a row without '=' is equal to its
        // word. Two spaces in a row give an empty word, which is skipped.
        if (!word.empty()) spellings.emplace(word, word == row ? word : row.substr(word.size() + 1));
    }
}

void LevelWordsTable_BBDD::Initialize() {
    Words = IndexRows(listWords, &Dic_LevelWords_Tuple::ID_LEVELPARAMETERS,
                      Title(*this) + " contiene un ID de puzzle repetido: ");
}

void CorvelTable_BBDD::Initialize() {
    CorvelLevels = IndexRows(corvelLevelsList, &CorvelLevelData::ID, Title(*this) + hasRepeatedId);
}

void ParamTable_BBDD::Initialize() {
    // Without a list the index stays as it was, which is empty after construction.
    if (!LevelParameters_list) return;
    LevelParameters = IndexRows(*LevelParameters_list, &LevelParameters_Template::ID, Title(*this) + hasRepeatedId);
}

void QuestTable_BBDD::Initialize() {
    Quests = IndexRows(Quests_list, &BBDDQuest::ID, Title(*this) + hasRepeatedId);
}

void Table_BBDD::Describe(Members& m) {
    m("Table_Name", Table_Name);
}

void LanguageTable_BBDD::Describe(Members& m) {
    Table_BBDD::Describe(m);
    m("Language", Language);
}

void DicTable_BBDD::Describe(Members& m) {
    LanguageTable_BBDD::Describe(m);
    m("Words", Words);
}

void LevelWordsTable_BBDD::Describe(Members& m) {
    LanguageTable_BBDD::Describe(m);
    m("listWords", listWords);
}

void CorvelTable_BBDD::Describe(Members& m) {
    LanguageTable_BBDD::Describe(m);
    m("corvelLevelsList", corvelLevelsList);
}

void ParamTable_BBDD::Describe(Members& m) {
    Table_BBDD::Describe(m);
    m("LevelParameters_list", LevelParameters_list);
}

void QuestTable_BBDD::Describe(Members& m) {
    Table_BBDD::Describe(m);
    m("Quests_list", Quests_list);
}

}  // namespace corvel
