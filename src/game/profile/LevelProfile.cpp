#include "game/profile/LevelProfile.h"

#include "engine/json/DateForm.h"
#include "engine/json/Members.h"
#include "game/profile/SavedCount.h"
#include "game/session/LevelSession.h"

namespace corvel {

LevelProfile::LevelProfile(const LevelSession& session)
    : LevelProfile(session.Beated(), session.Parameters(), session.Level(), session.Tile()) {
    LevelStarted = session.LevelStarted;
    LevelFinished = session.LevelFinished;
    LevelAborted = !session.NewSession && !session.FinishedSession;
}

LevelProfile::LevelProfile(float beated, LevelParameters parameters, int level, int tile) {
    Beated = beated;
    Parameters = std::move(parameters);
    Level = level;
    Tile = tile;
}

void LevelProfile_Template::Describe(Members& m) {
    m("Beated", Beated);
    m("LevelAborted", LevelAborted);
    m("Parameters", Parameters);
    m("Level", Level);
    m("Tile", Tile);
    m("_sessionStarted_binary", LevelStarted);
    m("_sessionFinished_binary", LevelFinished);
}

void LevelProfile_Template::OnAfterDeserialize() {
    // The level after a negative id would read as a route to the menu or the map, at every try.
    Parameters.ID = SavedCount(Parameters.ID);
}

}  // namespace corvel
