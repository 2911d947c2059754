#pragma once

#include <map>
#include <string>
#include <vector>

namespace corvel {

/// Knows the word levels that start with some words already visited by a bee. No language lists any at present.
class IniHintsManager {
public:
    /// How many of the level's words start so.
    static int GetAmountOfInitHints(int levelID, int amountOfWords);

private:
    static const std::vector<int>& LevelsOf(const std::string& language);

    static inline std::map<std::string, std::vector<int>> _initial_Hints_Dic;
};

}  // namespace corvel
