/*
 * Fetches the rows that level building needs from the loaded tables and puts words back into their
 * original spelling. FindRow serves both modes and reports what is missing; its callers then
 * signal the failure in their own way, one by an exception, the other by an empty optional. Word
 * lists pass through the dictionary before they are returned.
 */
#include "core/util/Trace.h"
#include "game/puzzle_tables/ReorderDic.h"
#include "game/puzzle_tables/ScriptableBBDD.h"
#include "platform/Strings.h"

namespace corvel {
namespace {

/// Null, with a report, when the row cannot be had. `ofMode` is how the reports tell the two modes' tables apart.
template <class Table, class Row>
const Row* FindRow(ScriptableBBDD::ByLanguage<Table> ScriptableBBDD::* tables, RowsById<Row> Table::* rows, int rowID,
                   const std::string& lang, std::string_view ofMode) {
    const ScriptableBBDD* bbdd = BBDDManager::BBDD.get();
    if (!bbdd) {
        Trace::LogErrorFormat("No hay BBDD al intentar sacar Parametros de Puzzle {0}", rowID);
        return nullptr;
    }
    const Table* table = (bbdd->*tables).ValueOr(lang).get();
    if (!table) {
        Trace::LogErrorFormat("No existe la tabla{0} de Idioma: {1} Al intentar de sacar Parametros de Puzzle", ofMode,
                              lang);
        return nullptr;
    }
    if (!(table->*rows).contains(rowID)) {
        Trace::LogErrorFormat("La Tabla{0}: {1} de parametros no tiene el id {2}", ofMode, lang, rowID);
        return nullptr;
    }
    // The pointer leads into tables owned by BBDDManager::BBDD, so it holds only while that asset
    // stays in place. Both callers copy what they need before they return.
    return (table->*rows).at(rowID);
}

}  // namespace

CorvelLevelData ReorderDic::GetCorvelLevelData(int rowID, const std::string& lang) {
    const auto* row =
        FindRow(&ScriptableBBDD::CorvelLevels_Table, &CorvelTable_BBDD::CorvelLevels, rowID, lang, " del Corvel");
    if (!row) throw CorvelLevelDataException();
    return *row;
}

std::optional<std::vector<std::string>> ReorderDic::GetWordGameLevelParameters(int rowID, const std::string& lang) {
    const auto* row = FindRow(&ScriptableBBDD::LevelWords_Table, &LevelWordsTable_BBDD::Words, rowID, lang, "");
    if (!row) return std::nullopt;
    for (const std::string_view separator : {",", "|"}) {
        // The comma is tried first and only one separator is used: A|B,C gives A|B and C. A row
        // with a single word has neither, so it is reported and yields no level.
        if (Contains(row->WORDS, separator)) return GetOriginalWords(Split(row->WORDS, separator), lang);
    }
    Trace::LogError("LevelParameters: Split went wrong");
    return std::nullopt;
}

std::string ReorderDic::GetOriginalWord(const std::string& word, const std::string& lang) {
    if (!BBDDManager::BBDD) {
        Trace::LogError("No hay BBDD al intentar sacar Buscar Palabra Original " + word);
        return word;
    }
    const auto dictionary = BBDDManager::BBDD->Dictionaries_Table.ValueOr(lang);
    if (!dictionary) {
        Trace::LogErrorFormat("Diccionario DICT_{0} No exite cuando buscamos Palabra Original {1}", lang, word);
        return word;
    }
    const auto row = dictionary->Find(word);
    return row ? row->WORD_ORIG : word;
}

std::vector<std::string> ReorderDic::GetOriginalWords(std::vector<std::string> words, const std::string& lang) {
    // The words keep their number and order, which matters because the first one gives the wheel
    // its letters.
    for (std::string& word : words) word = GetOriginalWord(word, lang);
    return words;
}

}  // namespace corvel
