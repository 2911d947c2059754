#pragma once

#include <string>
#include <vector>

namespace corvel {

class Members;
struct CorvelLevelData;

constexpr const char* CORVEL_GAMESCENE = "CorvelGame";
constexpr const char* WORDGAME_GAMESCENE = "Game";

struct LevelParameters_Template {
    /// The level's position, from 1, in its language's order.
    int ID = 0;
    std::string SceneName = WORDGAME_GAMESCENE;
    /// Its tile.
    int ParentLevel = 0;

    bool operator==(const LevelParameters_Template&) const = default;
};

/// The definition of one level.
struct LevelParameters : LevelParameters_Template {
    /// A Corvel level's answer, and the keys of its pictures.
    std::string Word;
    std::string Image1;
    std::string Image2;
    /// How many of the answer's letters are given, and how many filler letters the keyboard has.
    int FreeChars = 0;
    int RandomChars = 0;
    /// A word level's words. The first gives the wheel its letters.
    std::vector<std::string> WordsToFind;
    bool IsWordGame = true;

    LevelParameters() = default;
    /// A word level.
    LevelParameters(int id, std::string scene, int tile, std::vector<std::string> words = {});
    /// A Corvel level.
    LevelParameters(int id, std::string scene, int tile, const CorvelLevelData& row);
    LevelParameters(int id, std::string scene, int tile, std::string word, std::string image1, std::string image2,
                    int freeChars, int randomChars);

    /// Whether there is anything to solve.
    bool HasPuzzle() const;
    /// The level as the cells of one row, for export.
    std::vector<std::string> ParseToCSV() const;

    bool operator==(const LevelParameters&) const = default;
    void Describe(Members& m);
};

}  // namespace corvel
