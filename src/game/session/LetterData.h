#pragma once

#include <cstddef>
#include <string>

#include "core/util/IntVector.h"

namespace corvel {

class Members;

enum class LetterState {
    Hidden = 0,
    Hinted = 1,  ///< Shown by a hint or a bee.
    Found = 2,
    Chest = 3,
    Coin = 4,  ///< Still empty; pays a coin when it is hinted or found.
};

const char* NameOf(LetterState state);

/// One cell of the words panel. A changed copy counts once it is written back into its word.
class LetterData {
public:
    /// Makes it `Hidden`, without announcing that.
    void Initialize(std::string letter, IntVector id);

    /// With its accent.
    const std::string& Value() const { return value; }
    /// X is the word's id, Y the position in the word.
    IntVector LetterID() const { return letterID; }
    LetterState State() const { return state; }

    // Each announces the change, even to the same state, and answers the changed letter.

    LetterData SetHinted() { return ChangeTo(LetterState::Hinted); }
    LetterData SetFound() { return ChangeTo(LetterState::Found); }
    LetterData SetChest() { return ChangeTo(LetterState::Chest); }
    LetterData SetCoin() { return ChangeTo(LetterState::Coin); }
    void FireStatusChangedEvent(LetterState lastState) const;

    /// The state takes no part.
    bool operator==(const LetterData& other) const { return letterID == other.letterID && value == other.value; }
    std::size_t GetHashCode() const;
    /// "A((3,1))".
    std::string ToString() const;
    void Describe(Members& m);

private:
    LetterData ChangeTo(LetterState newState);

    std::string value;
    IntVector letterID;
    LetterState state = LetterState::Hidden;
};

}  // namespace corvel
