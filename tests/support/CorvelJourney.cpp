/*
 * Builds on the driver's commands to reach a level, swap its puzzle and type answers. The swap
 * edits the session save between two launches, while typing reads the board from the names and
 * pictures of the visible targets. Letters are handled as code points, so that one letter matches
 * one cell however many bytes it takes.
 */
#include "tests/support/CorvelJourney.h"

#include <algorithm>

#include "platform/Unicode.h"

namespace corvel {
namespace {

Json KeyRecord(char32_t letter, int place, bool given) {
    return Json::Object{{"_Char", ToUtf8(letter)},
                        {"_Selected", given},
                        {"_KeyBoard_Position", place},
                        {"_IsFree", given},
                        {"_ImageKey", place % 4}};
}

}  // namespace

void CorvelJourney::Reach(int level) {
    Launch();
    // Level 3 takes two wins, and level 1 none.
    if (level > 1) Play(level - 1);
    GoToBoard();
}

void CorvelJourney::ResumeWith(const std::string& answer, const std::string& keys) {
    // The session has to be asked for while the game runs, but written only after it has quit,
    // because quitting saves and would overwrite the edit.
    Json session = Saves()["session"];
    Quit();
    Json level = session["_Parameters"];
    level.Set("Word", answer);
    level.Set("FreeChars", 1);
    Json keyboard;
    for (int place = 0; const char32_t letter : ToCodePoints(keys)) keyboard.Append(KeyRecord(letter, place++, false));
    session.Set("_Parameters", level);
    session.Set("KeyboardCharacters", keyboard);
    // The one given letter agrees with the count of 1 set in the level above. An empty answer
    // throws here.
    session.Set("FreeChars", Json::Array{KeyRecord(ToCodePoints(answer).at(0), 0, true)});
    WriteSave("SessionFile.dat", session);
    Launch();
    GoToBoard();
}

void CorvelJourney::Type(const std::string& letters) {
    for (const char32_t letter : ToCodePoints(letters)) {
        // The keyboard is read anew for each letter, as a tap may change it. `Keys` has one
        // character per cell, even for an empty one, so a place in it is also the number in the
        // key's name.
        const size_t place = ToCodePoints(Keys()).find(letter);
        ASSERT_NE(place, std::u32string::npos) << "there is no key " << ToUtf8(letter);
        Ask("tap Key" + std::to_string(place));
    }
}

void CorvelJourney::Solve() {
    // With the answer "house" and the row "h____", this types "ouse". A row without a gap throws,
    // since there is no place to start from.
    Type(ToUtf8(ToCodePoints(Answer()).substr(ToCodePoints(Row()).find('_'))));
}

int CorvelJourney::Wallet(const std::string& currency) {
    const Json wallet = Saves()["profile"]["Currency"];
    const Json::Array& names = wallet["_keys"].AsArray();
    // `_keys` and `_values` run in parallel. An unknown currency gives an index past the end, and
    // `at` throws.
    const auto index = std::ranges::find(names, Json(currency)) - names.begin();
    return static_cast<int>(wallet["_values"].AsArray().at(index).AsInteger());
}

std::string CorvelJourney::LettersOn(const std::string& cellName) {
    const Json screen = Ask("look");
    const Json::Array& targets = screen["targets"].AsArray();
    std::string letters;
    // Looks cells up by number, so the order of the targets does not matter; the first missing
    // number ends the row. A tile's letter is its picture's name without the first two bytes.
    for (int index = 0;; ++index) {
        const Json name = cellName + std::to_string(index);
        const auto cell = std::ranges::find_if(targets, [&](const Json& target) { return target["name"] == name; });
        if (cell == targets.end()) return letters;
        const Json* tile = cell->Find("picture");
        letters += tile ? tile->AsString().substr(2) : "_";
    }
}

}  // namespace corvel
