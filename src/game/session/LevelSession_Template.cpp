/*
 * Keeps the state of one level in progress: its definition, its place, what the player has gained
 * and how far the session has got. Begin fills it and announces the start, and ForgetLevel takes
 * it back to an unstarted state. The coins, power, level and tile setters share one helper that
 * stores a value and signals a real change. Describe lists the saved fields, and
 * OnAfterDeserialize then passes the loaded counters through SavedCount.
 */
#include "game/session/LevelSession_Template.h"

#include <utility>

#include "core/util/Trace.h"
#include "engine/json/DateForm.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/profile/SavedCount.h"
#include "game/puzzle_tables/DBReader.h"
#include "game/session/LevelSession.h"

namespace corvel {
namespace {

// The field is stored before the signal is raised, so a listener that asks the session reads the
// new value too. Going from 5 to 8 raises 8; setting 8 again raises nothing.
void Change(int& field, int value, const IntChangedEventHandler& changed) {
    if (std::exchange(field, value) != value) changed.Raise(value);
}

}  // namespace

LevelSession_Template::LevelSession_Template(bool saveable, int level_id)
    : Data(saveable), parameters(DefinitionOf(level_id)) {}

LevelSession_Template::LevelSession_Template(bool saveable, bool newSession, bool finishedSession,
                                             LevelParameters parameters, int level, int tile, int coinsGained,
                                             int powerGained, std::optional<DateTime> startTime)
    : Data(saveable),
      NewSession(newSession),
      FinishedSession(finishedSession),
      parameters(std::move(parameters)),
      coinsGained(coinsGained),
      powerGained(powerGained),
      levelInTile(level),
      tileNumber(tile) {
    // Without a start time the header's default, the moment of construction, stands. LevelFinished
    // has been initialised by now, so it keeps that moment even when another start is given.
    if (startTime) LevelStarted = *startTime;
}

LevelSession_Template::LevelSession_Template(bool saveable, bool newSession, bool finishedSession, int level_id,
                                             int level, int tile, int coinsGained, int powerGained,
                                             std::optional<DateTime> startTime)
    : LevelSession_Template(saveable, newSession, finishedSession, DefinitionOf(level_id), level, tile, coinsGained,
                            powerGained, startTime) {}

// Written out by hand, so a new field has to be added here or copies will silently get its default
// from the header.
LevelSession_Template::LevelSession_Template(const LevelSession_Template& other)
    : Data(other),
      NewSession(other.NewSession),
      FinishedSession(other.FinishedSession),
      IsGameEnterAnimationFinished(other.IsGameEnterAnimationFinished),
      LevelStarted(other.LevelStarted),
      LevelFinished(other.LevelFinished),
      parameters(other.parameters),
      playerCannotWin(other.playerCannotWin),
      coinsGained(other.coinsGained),
      powerGained(other.powerGained),
      levelInTile(other.levelInTile),
      tileNumber(other.tileNumber) {}

LevelParameters LevelSession_Template::DefinitionOf(int level_id) {
    const auto definition = DBReader::GetLevelParameters(level_id);
    return definition ? *definition : LevelParameters();
}

void LevelSession_Template::SetCoinsGained(int coins) {
    Change(coinsGained, coins, OnCoinsGainedChanged);
}

void LevelSession_Template::SetPowerGained(int power) {
    Change(powerGained, power, OnPowerGainedChanged);
}

void LevelSession_Template::SetLevel(int level) {
    Change(levelInTile, level, OnLevelChanged);
}

void LevelSession_Template::SetTile(int tile) {
    Change(tileNumber, tile, OnTileChanged);
}

bool LevelSession_Template::PlayerWon() const {
    // Without a running game flow, the threshold of a default GameBehaviour decides. A score equal
    // to the threshold wins.
    const auto flow = GameFlow_Template::i();
    return ResolveBeated() >= (flow ? flow->GB_LevelWonThreshold() : GameBehaviour().LevelWonThreshold);
}

void LevelSession_Template::FireOnStartSession() const {
    if (const auto flow = GameFlow_Template::i()) flow->FireOnStartSession();
}

// Listeners to the level and tile signals already find the new definition, but LastLevelOnTile is
// set after them; only listeners to the start see everything in place. Coins and power are left
// alone here.
void LevelSession_Template::Begin(const LevelParameters& definition, int level, int tile, bool lastLevel) {
    Trace::LogFormat("GF: StartSession! LastLevel=={0}", lastLevel ? "True" : "False");
    LevelStarted = DateTime::Now();
    NewSession = false;
    SetParameters(definition);
    SetLevel(level);
    SetTile(tile);
    LastLevelOnTile = lastLevel;
    FireOnStartSession();
}

void LevelSession_Template::ForgetLevel() {
    NewSession = true;
    FinishedSession = LastLevelOnTile = playerCannotWin = false;
    parameters = {};
    // Written straight to the fields, past the setters, so no listener hears of the reset.
    coinsGained = powerGained = levelInTile = tileNumber = 0;
}

// The strings name the saved values and differ from some of the fields: `_level` stands for
// levelInTile. Renaming a field should leave its string alone.
void LevelSession_Template::Describe(Members& m) {
    Data::Describe(m);
    m("NewSession", NewSession);
    m("RatePopUpOnThisLevel", RatePopUpOnThisLevel);
    m("FinishedSession", FinishedSession);
    m("_Parameters", parameters);
    m("LastLevelOnTile", LastLevelOnTile);
    m("_playerCannotWin", playerCannotWin);
    m("_coinsGained", coinsGained);
    m("_powerGained", powerGained);
    m("_level", levelInTile);
    m("_tile", tileNumber);
    m("IsGameEnterAnimationFinished", IsGameEnterAnimationFinished);
    m("_sessionStarted_binary", LevelStarted);
    m("_sessionFinished_binary", LevelFinished);
}

void LevelSession_Template::OnAfterDeserialize() {
    // The pointers let the loop write back into the fields themselves, and no changed signal is
    // raised.
    for (int* count : {&coinsGained, &powerGained, &levelInTile, &tileNumber}) *count = SavedCount(*count);
}

}  // namespace corvel
