#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/CorvelJourney.h"

namespace corvel {

/// A journey through levels of the word mode.
class WordJourney : public CorvelJourney {
protected:
    struct Level {
        /// The main word first.
        std::vector<std::string> words;
        /// The wheel's letters, clockwise from the top. Without them, those of the main word.
        std::string wheel;
        std::map<std::string, int> wallet;
        std::vector<std::string> hiddenWords;
        int freeBees = 0;
        bool taught = true;
        bool solved = false;
    };

    /// Launches into that level, as a player who has every hint unlocked, and does not wait for its board.
    void Open(const Level& level);
    void OpenBoard(const Level& level);

    void Spell(const std::string& word) { Ask("spell " + word); }
    /// Clockwise from the top.
    std::string Wheel();
    /// Empty if no text of that name is seen.
    std::string Shown(const std::string& name);
    /// The letters that are seen on the words panel, row after row.
    std::string Panel();
};

}  // namespace corvel
