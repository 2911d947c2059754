// The keys of a Corvel level.

#include <algorithm>
#include <set>

#include "core/localization/Localization.h"
#include "core/util/Extensions.h"
#include "game/session/LevelSession.h"
#include "platform/Unicode.h"

namespace corvel {
namespace {

/// Far more than any level has; a stored level with more is damaged.
constexpr int mostKeys = 64;

/// At least one letter is always left to the player.
int GivenLetters(const LevelParameters& level) {
    // A word of four letters with `FreeChars` 6 gives min(6, 3) = 3. An empty word gives min(6,
    // -1) = -1, which the outer maximum lifts to 0, as it does a negative `FreeChars`.
    return std::max(0, std::min(level.FreeChars, CodePointCount(level.Word) - 1));
}

// The colour is compared with both ends of the enum because a stored number need not be one of its
// values.
bool HasTile(const KeyData& key) {
    return CodePointCount(key.Char()) == 1 && key.ImageKey >= ImgKeyEnum::Green && key.ImageKey <= ImgKeyEnum::Blue;
}

}  // namespace

void LevelSession::CorvelStartSession(int level_id, int level, int tile, bool lastLevel) {
    CorvelStartSession(DefinitionOf(level_id), level, tile, lastLevel);
}

void LevelSession::CorvelStartSession(const LevelParameters& definition, int level, int tile, bool lastLevel) {
    // `shared_from_this` throws when no shared_ptr owns the session, so one on the stack cannot be
    // started.
    const auto self = shared_from_this();
    LevelParameters playable = definition;
    // The level is begun with the number of letters really given, so that its stored `FreeChars`
    // agrees with the list of free keys.
    playable.FreeChars = GivenLetters(definition);
    Begin(playable, level, tile, lastLevel);
    // Colours left from the level before are dropped, so the first four keys made here have four
    // different ones.
    ResetRandomImgKeyValues();
    Create_FreeChar_List();
    Create_KeyboardCharacters();
}

// The given keys fill the slots from 0 upward. They are made selected and free, so
// `LookUpKeyData_InSelectedPosition` finds them like keys the player has placed.
void LevelSession::Create_FreeChar_List() {
    const std::u32string answer = ToCodePoints(Parameters().Word);
    const int given = GivenLetters(Parameters());
    freeChars.clear();
    for (int slot = 0; slot < given; ++slot)
        freeChars.emplace_back(ToUtf8(answer[slot]), 0, slot, true, true, RandomImgKey());
}

void LevelSession::Create_KeyboardCharacters() {
    // The letters already given are left off. "CASA" with one free letter and three random ones
    // gives "ASA" plus three, so six keys.
    std::u32string letters = ToCodePoints(ToUpper(Parameters().Word)).substr(GivenLetters(Parameters()));
    for (int i = 0; i < Parameters().RandomChars; ++i) letters += Localization::GetRandomCharacter();

    keyboardCharacters.clear();
    for (const char32_t letter : letters)
        keyboardCharacters.emplace_back(ToUtf8(letter), 0, 0, false, false, RandomImgKey());
    Extensions::Shuffle(keyboardCharacters);
    // Numbered only after the shuffle; otherwise a key would no longer stand at the index of its
    // `KeyBoard_Position`.
    for (int position = 0; KeyData & key : keyboardCharacters) key.KeyBoard_Position = position++;
}

void LevelSession::ResetRandomImgKeyValues() {
    randomImgKeyValues = {ImgKeyEnum::Green, ImgKeyEnum::Pink, ImgKeyEnum::Orange, ImgKeyEnum::Blue};
}

// Draws without putting back, so each round uses every colour once before one can come again. The
// round runs on from the free keys into the keyboard.
ImgKeyEnum LevelSession::RandomImgKey() {
    if (randomImgKeyValues.empty()) ResetRandomImgKeyValues();
    const auto drawn = randomImgKeyValues.begin() + Extensions::RandomIndex(randomImgKeyValues);
    const ImgKeyEnum colour = *drawn;
    randomImgKeyValues.erase(drawn);
    return colour;
}

std::vector<KeyData>& LevelSession::KeyboardCharacters_list() {
    // A word level has no keys, so there the empty list is returned as it is.
    if (keyboardCharacters.empty() && !Parameters().IsWordGame) Create_KeyboardCharacters();
    return keyboardCharacters;
}

std::vector<KeyData>& LevelSession::FreeChars_list() {
    // A level that gives no letters comes through here at each call, and its list simply stays
    // empty.
    if (freeChars.empty() && !Parameters().IsWordGame) Create_FreeChar_List();
    return freeChars;
}

std::vector<std::optional<KeyData>> LevelSession::PreviewChars() {
    // One slot for each code point, not each byte: "AÑO" has three slots, though it takes four
    // bytes in UTF-8.
    std::vector<std::optional<KeyData>> slots(CodePointCount(Parameters().Word));
    for (int index = 0; auto& slot : slots) slot = LookUpKeyData_InSelectedPosition(index++);
    return slots;
}

std::optional<KeyData> LevelSession::LookUpKeyData_InSelectedPosition(int index) {
    // The free keys are searched first and win, should both lists have a key for the slot. Calling
    // the accessors may build the lists, which is why this method is not const.
    for (const auto* keys : {&FreeChars_list(), &KeyboardCharacters_list()}) {
        for (const KeyData& key : *keys) {
            if (key.Selected && key.Selected_Position == index) return key;
        }
    }
    return std::nullopt;
}

bool LevelSession::IsThisKeyOnTheRightSpot(const KeyData& key) const {
    const std::u32string answer = ToCodePoints(Parameters().Word);
    const int slot = key.Selected_Position;
    // Compares the letter, not the key: with two A's in the word, either key is right in either
    // slot. The range is tested before the answer is indexed, as a stored position can be any
    // number.
    return key.Selected && slot >= 0 && slot < std::ssize(answer) && ToUtf8(answer[slot]) == key.Char();
}

// An empty list passes, as it is built on first use.
bool LevelSession::AreKeysSound() const {
    const LevelParameters& level = Parameters();
    const std::u32string answer = ToCodePoints(level.Word);
    const int given = GivenLetters(level);
    // Keys are made from the word in capitals, so a stored word in any other form could not match
    // them. The limit counts the whole answer plus the random letters: 8 and 10 make 18, well
    // within 64.
    if (level.Word != ToUpper(level.Word) || std::ssize(answer) + level.RandomChars > mostKeys) return false;

    if (!freeChars.empty() && std::ssize(freeChars) != given) return false;
    for (int slot = 0; const KeyData& key : freeChars) {
        // The free keys have to fill slots 0, 1, 2 and so on in the order of the list, each with
        // the answer's letter.
        if (!HasTile(key) || !key.isFree || key.Selected_Position != slot++ || !IsThisKeyOnTheRightSpot(key))
            return false;
    }

    if (keyboardCharacters.empty()) return true;
    if (keyboardCharacters.size() > mostKeys) return false;
    std::set<int> filled;
    std::multiset<char32_t> offered;
    for (int position = 0; const KeyData& key : keyboardCharacters) {
        if (!HasTile(key) || key.KeyBoard_Position != position++) return false;
        // A free key cannot be taken back, so one in the wrong slot would block the level for
        // good.
        if (key.isFree && !IsThisKeyOnTheRightSpot(key)) return false;
        const int slot = key.Selected_Position;
        // The slots below `given` belong to the free keys. `insert` reports false for a slot
        // already taken, which catches two keys in one place.
        if (key.Selected && (slot < given || slot >= std::ssize(answer) || !filled.insert(slot).second)) return false;
        offered.insert(ToCodePoints(key.Char()).front());
    }
    // Counts repeated letters: if "ASA" is left to fill, a keyboard with a single A fails. Extra
    // keys do no harm. Both sets are sorted, as `includes` requires.
    return std::ranges::includes(offered, std::multiset(answer.begin() + given, answer.end()));
}

}  // namespace corvel
