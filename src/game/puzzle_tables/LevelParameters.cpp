/*
 * Builds a level of either mode, tells whether it can be solved, and writes it out as cells or as
 * named members. IsWordGame decides which fields count: the word list, or the answer with its
 * pictures and letter counts. The chosen constructor settles it, and HasPuzzle and ParseToCSV
 * branch on it.
 */
#include "game/puzzle_tables/LevelParameters.h"

#include "engine/json/Members.h"
#include "game/puzzle_tables/TableRows.h"

namespace corvel {

LevelParameters::LevelParameters(int id, std::string scene, int tile, std::vector<std::string> words)
    : LevelParameters_Template{id, std::move(scene), tile}, WordsToFind(std::move(words)) {}

LevelParameters::LevelParameters(int id, std::string scene, int tile, const CorvelLevelData& row)
    : LevelParameters(id, std::move(scene), tile, row.Word, row.Image1, row.Image2, row.FreeChars, row.RandomChars) {}

LevelParameters::LevelParameters(int id, std::string scene, int tile, std::string word, std::string image1,
                                 std::string image2, int freeChars, int randomChars)
    : LevelParameters_Template{id, std::move(scene), tile},
      Word(std::move(word)),
      Image1(std::move(image1)),
      Image2(std::move(image2)),
      FreeChars(freeChars),
      RandomChars(randomChars),
      IsWordGame(false) {}

bool LevelParameters::HasPuzzle() const {
    // For a word level only the first word is checked, since the wheel takes its letters from that
    // one.
    return IsWordGame ? !WordsToFind.empty() && !WordsToFind.front().empty() : !Word.empty();
}

std::vector<std::string> LevelParameters::ParseToCSV() const {
    std::vector<std::string> cells{std::to_string(ID), std::to_string(ParentLevel), IsWordGame ? "True" : "False"};
    // Rows differ in length: word level 12 on tile 3 with two words has five cells, 12, 3, True
    // and the quoted words, while a Corvel level has eight.
    for (const std::string& text : IsWordGame ? WordsToFind : std::vector{Word, Image1, Image2}) {
        cells.push_back('"' + text + '"');
    }
    if (!IsWordGame) cells.insert(cells.end(), {std::to_string(FreeChars), std::to_string(RandomChars)});
    return cells;
}

void LevelParameters::Describe(Members& m) {
    m("ID", ID);
    m("SceneName", SceneName);
    m("ParentLevel", ParentLevel);
    m("Word", Word);
    m("Image1", Image1);
    m("Image2", Image2);
    m("FreeChars", FreeChars);
    m("RandomChars", RandomChars);
    m("WordsToFind", WordsToFind);
    m("IsWordGame", IsWordGame);
}

}  // namespace corvel
