#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/puzzle_tables/LevelParameters.h"
#include "game/puzzle_tables/TableRows.h"

namespace corvel {

class CorvelLevelDataException : public std::runtime_error {
public:
    CorvelLevelDataException() : std::runtime_error("The Corvel table has no such row") {}
};

/// Each language's levels in the order of play, built from its order text and its tables when first asked for.
///
/// The text "1,2,3:4,5;6,7:8" is a tile of the Corvel rows 1 to 3 and the word rows 4 and 5, then a tile of the Corvel
/// rows 6 and 7 and the word row 8. What cannot be read or found is reported and left out. `lang` is a primary code.
class ReorderDic {
public:
    using Order = std::vector<LevelParameters>;

    /// From now on, an update of the remote configuration drops the orders.
    static void Initialize();
    static void DropCache() { dic_PuzzleID.clear(); }

    /// Null outside the order.
    static std::shared_ptr<const LevelParameters> GetPuzzle_ID(int level_id, const std::string& lang);
    /// 0 outside the order.
    static int GetTileOfLevel(int levelID, const std::string& lang);
    static int GetMaxLevel(const std::string& lang);
    /// A tile beyond the last has the last one's levels.
    static std::vector<int> GetLevelsTile(int tileID, const std::string& lang);
    /// Whether the last tile has no word level.
    static bool IsOnlyCorvelMode(const std::string& lang);

    /// Without a candidate these take a level of the other mode, and failing that answer none.
    static std::optional<int> GetRandomCorvelLevel(const std::string& lang);
    /// One with more than four words.
    static std::optional<int> GetRandomWordGameLevel(const std::string& lang);

    // Look-ups in the tables, by the id of a row. Each reports what it misses.

    /// Throws CorvelLevelDataException.
    static CorvelLevelData GetCorvelLevelData(int rowID, const std::string& lang);
    static std::optional<std::vector<std::string>> GetWordGameLevelParameters(int rowID, const std::string& lang);
    /// The word with its accents; itself when the dictionary lacks it.
    static std::string GetOriginalWord(const std::string& word, const std::string& lang);
    static std::vector<std::string> GetOriginalWords(std::vector<std::string> words, const std::string& lang);

    /// The order text. Languages without one have the English text.
    static std::string GetRCString1(const std::string& lang);
    /// The cached order, built first if need be.
    static std::shared_ptr<const Order> GenerateDicPuzzleID(const std::string& lang);
    static Order GenerateLanguage(const std::string& lang);
    static Order GenerateList(const std::string& lang);
    /// Every Corvel row in turn, five to a tile.
    static Order GenerateListCorvelOnly(const std::string& lang);
    /// Stands in for a missing text: 200 levels without puzzles, on tile 0.
    static Order default_list();

private:
    static inline std::unordered_map<std::string, std::shared_ptr<const Order>> dic_PuzzleID;
};

}  // namespace corvel
