#pragma once

#include <string>

#include "tests/support/Journey.h"

namespace corvel {

/// A journey through levels of the main mode.
class CorvelJourney : public Journey {
protected:
    /// Plays a new profile up to that level, until its board can be touched.
    void Reach(int level);
    /// Starts the game again with another puzzle in the level that is open. `keys` are in keyboard order, and the
    /// answer's first letter is given.
    void ResumeWith(const std::string& answer, const std::string& keys);

    int Level() { return static_cast<int>(Ask("answer")["level"].AsInteger()); }
    std::string Answer() { return Ask("answer")["words"].AsArray().at(0).AsString(); }

    /// The letters that are seen in the answer's slots, with '_' for an empty one.
    std::string Row() { return LettersOn("Slot"); }
    /// The same of the keyboard, in its order.
    std::string Keys() { return LettersOn("Key"); }
    /// Taps a key of each letter, without waiting for any to land.
    void Type(const std::string& letters);
    /// Types what an untouched row lacks.
    void Solve();

    int Wallet(const std::string& currency);

private:
    std::string LettersOn(const std::string& cellName);
};

}  // namespace corvel
