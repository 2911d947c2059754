/*
 * Builds a word's letters and reads or changes their states as a whole. The letters sit in one
 * shared vector, so a change made through one copy of a word shows in the others until Initialize
 * gives one of them a new vector.
 */
#include "game/session/WordData.h"

#include <algorithm>
#include <utility>

#include "engine/json/Members.h"
#include "platform/Unicode.h"

namespace corvel {

void WordData::Initialize(std::string word, int id) {
    originalWord = std::move(word);
    wordID = id;
    letters = std::make_shared<std::vector<LetterData>>();
    // Goes by code points, not bytes, so a precomposed accented letter takes one cell: "né" with
    // id 2 fills cells (2, 0) and (2, 1).
    for (const char32_t letter : ToCodePoints(originalWord)) {
        const IntVector cell{id, static_cast<int>(letters->size())};
        letters->emplace_back().Initialize(ToUtf8(letter), cell);
    }
}

bool WordData::AllAre(LetterState state) const {
    // False before Initialize, but true for an initialised word without letters.
    return letters && std::ranges::all_of(*letters, [=](const LetterData& letter) { return letter.State() == state; });
}

void WordData::SetAllWordFound() {
    for (LetterData& letter : Letters()) letter = LetterData(letter).SetFound();
}

void WordData::SetAllWordHinted() {
    for (LetterData& letter : Letters()) letter = LetterData(letter).SetHinted();
}

bool WordData::operator==(const WordData& other) const {
    return wordID == other.wordID && originalWord == other.originalWord && letters && other.letters &&
           *letters == *other.letters;
}

std::size_t WordData::GetHashCode() const {
    return std::hash<std::string>()(originalWord + std::to_string(wordID));
}

void WordData::Describe(Members& m) {
    if (!letters) letters = std::make_shared<std::vector<LetterData>>();
    m("_Letters", *letters);
    m("_wordID", wordID);
    m("_originalWord", originalWord);
}

}  // namespace corvel
