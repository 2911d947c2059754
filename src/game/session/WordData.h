#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/session/LetterData.h"

namespace corvel {

/// One word of the words panel. Copies share their letters, so a view that keeps a copy sees the word fill.
class WordData {
public:
    /// Gives it new, hidden letters.
    void Initialize(std::string word, int id);

    /// Empty before `Initialize`.
    std::span<LetterData> Letters() { return letters ? *letters : std::span<LetterData>(); }
    std::span<const LetterData> Letters() const { return letters ? *letters : std::span<LetterData>(); }
    /// Its position in the session's list; 0 is the main word.
    int WordID() const { return wordID; }
    /// With its accents.
    const std::string& FullWord() const { return originalWord; }

    /// Every letter is `Found`.
    bool IsCompleted() const { return AllAre(LetterState::Found); }
    /// Every letter is `Hinted`.
    bool IsWordHint() const { return AllAre(LetterState::Hinted); }

    void SetAllWordFound();
    void SetAllWordHinted();

    /// States take no part. Before `Initialize`, a word equals none.
    bool operator==(const WordData& other) const;
    std::size_t GetHashCode() const;
    const std::string& ToString() const { return originalWord; }
    void Describe(Members& m);

private:
    bool AllAre(LetterState state) const;

    std::shared_ptr<std::vector<LetterData>> letters;
    int wordID = 0;
    std::string originalWord;
};

}  // namespace corvel
