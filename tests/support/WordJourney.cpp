/*
 * Starts the game in the middle of a chosen word level by editing its saves, and reads the board
 * back through the driver. Open lets the game write real saves first, changes only the fields a
 * level needs, and launches again. Wheel, Shown and Panel each ask for a fresh look at the screen,
 * so their results hold for that moment only.
 */
#include "tests/support/WordJourney.h"

#include <algorithm>
#include <cmath>

#include "game/currency/RewardData.h"
#include "game/session/LetterData.h"
#include "platform/Unicode.h"

namespace corvel {
namespace {

/// Late enough for bees.
constexpr int levelID = 24;

Json WordRecord(const std::string& word, int id, LetterState state) {
    Json::Array letters;
    // Places count code points, not bytes, so an accented letter such as É takes one place.
    for (int place = 0; const char32_t letter : ToCodePoints(word)) {
        letters.push_back(Json::Object{{"_Value", ToUtf8(letter)},
                                       {"letterID", Json::Object{{"X", id}, {"Y", place++}}},
                                       {"_State", static_cast<int>(state)}});
    }
    return Json::Object{{"_Letters", letters}, {"_wordID", id}, {"_originalWord", word}};
}

Json ListOf(const std::vector<std::string>& texts) {
    return Json::Array(texts.begin(), texts.end());
}

}  // namespace

void WordJourney::Open(const Level& level) {
    PostponeGift();
    Reach(1);
    const Json saves = Saves();
    // The saves are already read, and they are rewritten only between this and Launch, while the
    // game is not running.
    Quit();

    Json session = saves["session"];
    // Without a wheel there must be at least one word, since the first one is used.
    const std::string& wheel = level.wheel.empty() ? level.words.front() : level.wheel;
    Json::Array words;
    for (int id = 0; const std::string& word : level.words) {
        // A word's id is its index in the level, so the first word gets 0.
        words.push_back(WordRecord(word, id++, level.solved ? LetterState::Found : LetterState::Hidden));
    }
    session.Set("_Parameters", Json::Object{{"ID", levelID},
                                            {"SceneName", "Game"},
                                            {"ParentLevel", 1},
                                            {"WordsToFind", ListOf(level.words)},
                                            {"IsWordGame", true}});
    session.Set("_Words", words);
    session.Set("MainWord", wheel);
    // The same letters in the same order, so the wheel opens unshuffled.
    session.Set("MainWord_Shuffled", wheel);
    session.Set("StreakChecked", true);
    session.Set("ThisLevelStreak",
                Json::Array{Json::Object{{"Currency_Key", RewardData::BEES_CURR_KEY}, {"Amount", level.freeBees}}});
    WriteSave("SessionFile.dat", session);

    Json profile = saves["profile"];
    Json unlocks = profile["_prog"];
    for (const char* flag : {"Unlock_Hint_Rocket", "Unlock_Hint_Bullseye", "Starter_Kit_Gotten", "Bees_Found"}) {
        unlocks.Set(flag, true);
    }
    Json::Array currencies;
    Json::Array amounts;
    for (const char* currency : {"Money", "Hint", "Bullseye", "Rocket", "Bees"}) {
        currencies.emplace_back(currency);
        // The two arrays are matched by index, so both grow together. A currency missing from the
        // wallet is set to 0, and wallet names outside this list are ignored.
        amounts.emplace_back(level.wallet.contains(currency) ? level.wallet.at(currency) : 0);
    }
    profile.Set("_prog", unlocks);
    profile.Set("Currency", Json::Object{{"_keys", currencies}, {"_values", amounts}});
    profile.Set("HiddenSet", ListOf(level.hiddenWords));
    profile.Set("isWordGameModeShowed", true);
    profile.Set("wordGameTutorialCounter", level.taught ? 1 : 0);
    WriteSave("ProfileFile.dat", profile);
    Launch();
    // Waits for the scene alone. OpenBoard goes on to the board.
    WaitForScene("Game");
}

void WordJourney::OpenBoard(const Level& level) {
    Open(level);
    GoToBoard();
}

std::string WordJourney::Wheel() {
    const Vec2 hub = RectOf("Shuffle").Center();
    const Json screen = Ask("look");
    std::map<int, std::string> byAngle;
    for (const Json& target : screen["targets"].AsArray()) {
        const std::string name = target["name"].AsString();
        if (!name.starts_with("Letter")) continue;
        const Vec2 way = RectOf(name).Center() - hub;
        // Up is 0 degrees and right is 90, as y grows downwards here: a letter straight above the
        // hub has a negative y, which the minus sign turns round.
        const auto degrees = static_cast<int>(glm::degrees(std::atan2(way.x, -way.y)));
        // The 5 extra degrees keep the top letter first when it sits slightly to the left: -2
        // becomes 3, where a plain wrap would give 358 and put it last. The map then sorts
        // clockwise. The sum is always positive, since atan2 gives no less than -180.
        byAngle[(degrees + 365) % 360] = target["text"].AsString();
    }
    std::string letters;
    for (const auto& [angle, letter] : byAngle) letters += letter;
    return letters;
}

std::string WordJourney::Shown(const std::string& name) {
    const Json screen = Ask("look");
    const Json::Array& texts = screen["texts"].AsArray();
    // Takes the first match if several texts share the name.
    const auto found = std::ranges::find_if(texts, [&](const Json& text) { return text["name"] == Json(name); });
    return found == texts.end() ? "" : (*found)["text"].AsString();
}

std::string WordJourney::Panel() {
    const Json screen = Ask("look");
    std::string letters;
    for (const Json& target : screen["targets"].AsArray()) {
        if (target["name"].AsString().find("Cell") == std::string::npos) continue;
        const std::string letter = target["text"].AsString();
        // An empty cell is kept as "_", so T, an empty cell and A read "T_A".
        letters += letter.empty() ? "_" : letter;
    }
    return letters;
}

}  // namespace corvel
