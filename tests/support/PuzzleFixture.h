#pragma once

#include <string>

namespace corvel {

/// Selects English and loads the shipped remote defaults and puzzle tables, as a start of the game would.
void UseShippedPuzzles();

/// As `UseShippedPuzzles`, but English and Spanish both have this order and these few rows:
///
/// - Corvel rows 1 to 20, whose answers are "A1", "A2" and so on in English and "E1", "E2" in Spanish;
/// - the word rows 4 (TEA, EAT), 5 (CAFE, which the dictionary spells CAFÉ, and ACE), 8 (five words from STAR) and 9
///   (a single word, which is an error);
/// - a dictionary that also holds AT, ATE and TSAR;
/// - a parameter table that puts level 1 on tile 1 and level 2 on tile 2;
/// - quest 1, with a PLAY, a RUSH and a LEVELS condition, each with the target 3.
void UseSmallPuzzles(const std::string& order = "1,2,3:4,5;6,7:8");

}  // namespace corvel
