// The rules of a word level. Any event fired here may end the level, so each operation first takes hold of the session.

#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>

#include "core/accents/AccentsDictionary.h"
#include "core/util/Extensions.h"
#include "game/currency/CurrencyManager.h"
#include "game/profile/Profile.h"
#include "game/puzzle_tables/DBReader.h"
#include "game/session/LevelSession.h"
#include "game/session/PlayPort.h"
#include "game/session/SessionEvents.h"
#include "platform/Unicode.h"
#include "ui/tutorial/Tutorial.h"

namespace corvel {
namespace {

/// Hints do not reach further into a word.
constexpr std::size_t hintedPositions = 10;
constexpr int rocketLetters = 3;
/// Far more than any wheel has; a stored level with more is damaged.
constexpr std::size_t mostWheelLetters = 32;

/// The words as the wheel spells them.
std::string Plain(const std::string& word) {
    return AccentsDictionary::GetWordWithoutAccents(word);
}

// A multiset, so that a letter needed twice has to be there twice.
std::multiset<char32_t> LettersOf(const std::string& word) {
    const std::u32string letters = ToCodePoints(word);
    return {letters.begin(), letters.end()};
}

template <class T>
void KeepFirst(std::vector<T>& items, int count) {
    // The clamp turns a negative count into 0 and one beyond the end into the present size, so
    // `resize` can only shorten the list.
    items.resize(std::clamp<std::ptrdiff_t>(count, 0, std::ssize(items)));
}

bool AcceptsBees(const WordData& word) {
    // A hinted first letter does not rule a word out, but a hinted or coin letter further in does.
    // As a bee leaves coins on all letters after the first, a word of two letters or more that
    // still shows them gets no second bee.
    return !word.IsCompleted() && std::ranges::none_of(word.Letters(), [](const LetterData& letter) {
        return letter.LetterID().Y > 0 &&
               (letter.State() == LetterState::Hinted || letter.State() == LetterState::Coin);
    });
}

}  // namespace

void LevelSession::WordGameStartSession(int level_id, int level, int tile, bool lastLevel) {
    WordGameStartSession(DefinitionOf(level_id), level, tile, lastLevel);
}

void LevelSession::WordGameStartSession(const LevelParameters& definition, int level, int tile, bool lastLevel) {
    const auto self = shared_from_this();
    // Comes first because `CreateWords` and the number of bees are read from `Parameters()`. The
    // main word in turn needs the finished list, whose front it is.
    Begin(definition, level, tile, lastLevel);
    CreateWords();
    MainWord = words.empty() ? "" : Plain(words.front().FullWord());
    MainWord_Shuffled = Extensions::Shuffle(MainWord);
    StartBeesLaunched = false;
    // These bees raise no `GEvent_Data_BeesTaken`; only `StartingBees` does that. A level without
    // words passes 0 as its number of words.
    ApplyBeeMechanic(PlayPort::Current().GetAmountOfInitHints(Parameters().ID, static_cast<int>(words.size())));
}

void LevelSession::CreateWords() {
    // The main word leads. Words of equal length keep their order.
    std::multimap<int, std::string> byLength;
    // The first word gets the key -1, below any length, and the rest sort by theirs. CASA, SACA,
    // AS, CAS come out as CASA, AS, CAS, SACA.
    for (const std::string& word : Parameters().WordsToFind)
        byLength.emplace(byLength.empty() ? -1 : CodePointCount(word), word);

    words.clear();
    // Ids are given in the sorted order, so an id is also the word's index, on which `SetHint`
    // relies.
    for (int id = 0; const auto& [length, word] : byLength) words.emplace_back().Initialize(word, id++);
    // Cut after sorting, so it is the longest words beyond the first that go when there are more
    // than `MAX_WORDS`. The ids of the rest stay without gaps.
    KeepFirst(words, MAX_WORDS);
}

void LevelSession::CheckWord(std::string word, Profile& profileInstance, int delayIndex, int MaxRocketDelay) {
    const auto self = shared_from_this();
    // Words of the level come before hidden ones, so a word that is both never goes into the
    // hidden set.
    if (const auto match = FindDataWord(word)) return JudgeLevelWord(*match, word, delayIndex, MaxRocketDelay);
    // While a tutorial is active a hidden word is judged wrong, so it is not added to the profile.
    // The event carries no match, as the word is not one of the level's.
    if (!NO_DBREADER::IsHidden(word) || Tutorial::IsAnyTutorialActive()) return FireWrongWord(word, false, {});

    // A word already reclaimed in this level is not offered to the profile again.
    bool repeated = std::ranges::find(hiddenWordsReclaimed, word) != hiddenWordsReclaimed.end();
    if (!repeated) {
        const AddHiddenResult result = profileInstance.AddHiddenSet(word);
        // A full set is announced just like a repeated word: the event has one flag for both.
        repeated = result == AddHiddenResult::NotAdded_Repeated || result == AddHiddenResult::NotAdded_Full;
    }
    GEvent_Data_WordIsHidden event{.session = self, .word = std::move(word), .isRepeated = repeated};
    event.Description = "Data: Word is Hidden, launching Add To hidden set operation";
    event.FireEvent();
}

// Two words may differ only in their accents, so one that is still open comes first.
std::optional<WordData> LevelSession::FindDataWord(const std::string& word) const {
    // Both sides lose their accents, so what the wheel can spell finds a word that has them.
    const std::string plain = Plain(word);
    std::optional<WordData> completed;
    for (const WordData& candidate : words) {
        if (Plain(candidate.FullWord()) != plain) continue;
        if (!candidate.IsCompleted()) return candidate;
        // Kept only as a fallback: if no match is open, the first completed one is returned, and
        // the word can be reported as repeated instead of unknown.
        if (!completed) completed = candidate;
    }
    return completed;
}

void LevelSession::JudgeLevelWord(WordData match, const std::string& submitted, int delayIndex, int maxRocketDelay) {
    const auto asked = PlayPort::Current().SwipeTutorialWord();
    // While the swipe tutorial asks for a word, any other word of the level is wrong, even one not
    // found yet. This test comes before the one for completed words, so such a word is not marked
    // as repeated.
    if (asked && match.FullWord() != *asked) return FireWrongWord(submitted, false, match);
    // The tutorial still asks for the word it has just seen found, until it moves on.
    if (match.IsCompleted()) return FireWrongWord(submitted, true, match);

    match.SetAllWordFound();
    GEvent_Data_WordIsCorrect event{.session = shared_from_this(),
                                    .wordIndex = match.WordID(),
                                    .correctWord = match,
                                    .isLastWord = IsGameEnded(),
                                    .Rocket_Delay = delayIndex,
                                    .Max_Rocket_Delay = maxRocketDelay};
    event.Description = "GameData: Word " + match.FullWord() + " is Correct";
    event.FireEvent();
}

// `match` is empty when the text is no word of the level. When it is set, `repeated` tells a word
// found before from one the tutorial did not ask for.
void LevelSession::FireWrongWord(const std::string& submitted, bool repeated, std::optional<WordData> match) {
    GEVent_Data_WordIsWrong event{
        .session = shared_from_this(), .wrongWord = submitted, .isRepeated = repeated, .WordData = std::move(match)};
    event.Description = "GameData: Word " + submitted + " is Wrong";
    event.FireEvent();
}

// An unknown type, or "Bullseye" without a selected letter, does nothing and raises no event.
void LevelSession::GiveHint(std::string HintType, const std::optional<LetterData>& selectedLetter) {
    const auto self = shared_from_this();
    if (HintType == CurrencyManager::HINT) {
        for (const LetterData& letter : GiveHiddenLetter(1)) SetHint(HintType, letter, -1, -1, true);
    } else if (HintType == CurrencyManager::ROCKET) {
        // All letters are chosen before the first is shown, so no cell can come up twice in one
        // rocket.
        const std::vector<LetterData> letters = GiveHiddenLetter(rocketLetters);
        const int last = static_cast<int>(letters.size()) - 1;
        // Only the last letter launches analytics, so a rocket counts once: for three letters the
        // indices are 0, 1, 2 with 2 as the maximum. With no letter to show, `last` is -1 and the
        // loop does not run.
        for (int i = 0; i <= last; ++i) SetHint(HintType, letters[i], i, last, i == last);
    } else if (HintType == CurrencyManager::BULLSEYE && selectedLetter) {
        SetHint(HintType, *selectedLetter, -1, -1, true);
    }
}

std::vector<LetterData> LevelSession::GiveHiddenLetter(int amount) const {
    std::vector<LetterData> letters;
    // Goes through the panel by position, not by word: all open first letters, then all open
    // second ones. Each column is shuffled by itself, which keeps the order between columns. If
    // only one word has its first letter open, that letter is always the first choice.
    for (std::size_t position = 0; position < hintedPositions; ++position) {
        std::vector<LetterData> column;
        for (const WordData& word : words) {
            if (position >= word.Letters().size()) continue;
            const LetterData& letter = word.Letters()[position];
            // A coin cell still hides its letter, so it can be hinted like a hidden one.
            if (letter.State() == LetterState::Hidden || letter.State() == LetterState::Coin) column.push_back(letter);
        }
        Extensions::Shuffle(column);
        letters.insert(letters.end(), column.begin(), column.end());
    }
    KeepFirst(letters, amount);
    return letters;
}

void LevelSession::SetHint(const std::string& HintType, const LetterData& letter, int index, int maxIndex,
                           bool launchAnalytics) {
    const auto self = shared_from_this();
    // X is the word's id and so its index in `words`. An id outside the panel, or a position
    // outside the word, ends the call without an event.
    const auto [row, position] = letter.LetterID();
    if (row < 0 || row >= std::ssize(words)) return;
    WordData word = words[row];
    if (position < 0 || position >= std::ssize(word.Letters())) return;

    // The caller's copy may be old. Going by it could pay a coin twice, or reopen a word.
    LetterData& cell = word.Letters()[position];
    // Only a found letter is turned away. One that is already hinted is announced once more.
    if (cell.State() == LetterState::Found) return;
    // The change is made on a temporary, so the status event is raised before the cell itself is
    // assigned.
    cell = LetterData(cell).SetHinted();

    GEvent_Data_HintGiven event{.session = self,
                                .word = word,
                                .letter = cell,
                                .HintType = HintType,
                                .index = index,
                                .LaunchAnalytics = launchAnalytics};
    event.Description = "Data: Hint is Given";
    event.FireEvent();

    // Judged after the hint event, so its handlers see the letter shown before the word is
    // announced. The word's own text is submitted, and the letter's index and maximum become the
    // rocket delays; for a single hint both are -1.
    if (word.IsWordHint()) JudgeLevelWord(word, word.FullWord(), index, maxIndex);
}

std::vector<WordData> LevelSession::GetWords_ApplicableBees() const {
    std::vector<WordData> accepting;
    std::ranges::copy_if(words, std::back_inserter(accepting), AcceptsBees);
    return accepting;
}

int LevelSession::AmountOfWordsAceptingBees() const {
    return static_cast<int>(GetWords_ApplicableBees().size());
}

std::vector<WordData> LevelSession::ApplyBeeMechanic(int amount) {
    std::vector<WordData> chosen = GetWords_ApplicableBees();
    // Shuffled before the cut, so which words get the bees is left to chance when there are fewer
    // bees than words.
    Extensions::Shuffle(chosen);
    KeepFirst(chosen, amount);
    for (WordData& word : chosen) {
        for (LetterData& cell : word.Letters()) {
            // In a word of four letters the first is hinted and the other three become coins. Each
            // of these changes raises its own status event.
            cell = cell.LetterID().Y == 0 ? LetterData(cell).SetHinted() : LetterData(cell).SetCoin();
        }
    }
    return chosen;
}

int LevelSession::StartingBees(int amount) {
    const auto self = shared_from_this();
    // Set even if no word accepts a bee, so the flag tells that the launch was made, not that it
    // reached a word.
    StartBeesLaunched = true;
    GEvent_Data_BeesTaken event{.WordsImplicated = ApplyBeeMechanic(amount)};
    const int visited = static_cast<int>(event.WordsImplicated.size());
    event.Description = fmt::format("Data: Bees Taken on {} words", visited);
    // The text and the count are taken from the event's own list, and without a visited word
    // nothing is announced.
    if (visited > 0) event.FireEvent();
    return visited;
}

bool LevelSession::IsGameEnded() const {
    return std::ranges::all_of(words, &WordData::IsCompleted);
}

int LevelSession::WordsRemaining() const {
    return words.empty() ? -1
                         : static_cast<int>(std::ssize(words) - std::ranges::count_if(words, &WordData::IsCompleted));
}

bool LevelSession::AreWordsSound() const {
    if (words.empty() || words.size() > MAX_WORDS) return false;
    const std::multiset<char32_t> wheel = LettersOf(MainWord_Shuffled);
    // The wheel must have exactly the main word's letters, each as often, in whatever order.
    if (wheel.size() > mostWheelLetters || wheel != LettersOf(MainWord)) return false;

    for (int id = 0; const WordData& word : words) {
        WordData expected;
        // Builds the word anew from its text and its index. A stored word that differs from this
        // has letters or an id that do not fit its place.
        expected.Initialize(word.FullWord(), id++);
        // The wheel has to hold every letter as often as the word needs it: one made of CASA
        // cannot spell a word with two S's.
        if (word != expected || !std::ranges::includes(wheel, LettersOf(Plain(word.FullWord())))) return false;
        for (const LetterData& letter : word.Letters()) {
            // A stored state may be a number outside the enum, which no rule here would handle.
            if (letter.State() < LetterState::Hidden || letter.State() > LetterState::Coin) return false;
        }
    }
    return true;
}

}  // namespace corvel
