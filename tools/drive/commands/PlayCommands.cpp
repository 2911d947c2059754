/*
 * Gets levels won in three ways: a Player plays them, the session tells which words it wants, or
 * one given word is dragged over the wheel. Each handler takes in its arguments before it acts.
 * What cannot be done is thrown as an exception rather than put in the answer.
 */
#include <stdexcept>

#include "game/game_flow/GameFlow_Template.h"
#include "game/session/LevelSession.h"
#include "tools/drive/commands/Commands.h"
#include "tools/drive/play/Player.h"

namespace corvel::drive {
namespace {

constexpr double mostLevels = 100000;

Json::Object Play(Driver& driver, Arguments& arguments) {
    const auto levels = static_cast<int>(arguments.Number("N", 0, mostLevels));
    arguments.End();
    Player(driver).Play(levels);
    return {};
}

Json::Object Answer(Driver& /*driver*/, Arguments& arguments) {
    arguments.End();
    const auto flow = GameFlow_Template::i();
    const auto session = flow ? flow->CurrentSession : nullptr;
    if (!session || session->NewSession) throw std::runtime_error("no level is in progress");
    const LevelParameters& level = session->Parameters();
    Json::Array words(level.WordsToFind.begin(), level.WordsToFind.end());
    // Outside word games the answer is the one Word, put in an array so that "words" has the same
    // shape for both.
    if (!level.IsWordGame) words = {Json(level.Word)};
    return {{"level", level.ID}, {"words", words}};
}

Json::Object SpellWord(Driver& driver, Arguments& arguments) {
    const std::string word = arguments.Rest("WORD");
    if (!Spell(driver.PlayerHand(), word)) throw std::runtime_error("the wheel does not offer the letters of " + word);
    return {};
}

}  // namespace

void AddPlayCommands(Driver& driver) {
    driver.Add("play", Play);
    driver.Add("answer", Answer);
    driver.Add("spell", SpellWord);
}

}  // namespace corvel::drive
