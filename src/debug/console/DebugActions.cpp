/*
 * Carries out the console's commands by rewriting the player's history and then sending the game
 * flow to the next level. Faking levels replaces the history, while completing a tile adds to it
 * and raises the rank. Both write their wins through one helper, which spaces them in time,
 * because that order decides which level comes next. Completing a level goes through the running
 * level's own controller instead.
 */
#include "core/util/Trace.h"
#include "debug/console/DebugOptions.h"
#include "engine/Engine.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/profile/Profile.h"
#include "game/puzzle_tables/DBReader.h"
#include "game/session/LevelSession.h"
#include "play/corvel/CorvelGameController.h"
#include "play/wordgame/GameController.h"

namespace corvel {
namespace {

/// Empty, and reported, until the player's data is loaded.
Ref<GameFlow_Template> FindFlow() {
    if (Profile::instance()) return GameFlow_Template::i();
    Trace::LogError("DEBUG_PANEL: NO Encuentro GAMEFLOW");
    return nullptr;
}

/// A second apart, because the next level is the one after the latest in time.
void AppendWins(Profile& profile, const std::vector<int>& levelIds, DateTime time) {
    for (const int id : levelIds) {
        if (const auto level = DBReader::GetLevelParameters(id)) {
            LevelProfile& entry = profile.LevelHistory().emplace_back(1, *level, 1, 1);
            entry.LevelStarted = entry.LevelFinished = time;
        }
        // An id without parameters adds no entry but still uses up its second.
        time = time.AddSeconds(1);
    }
}

// Past the last tile there is no fixed list, so random levels fill a tile of the end game's size.
// A draw that finds none is skipped, which can leave the list shorter.
std::vector<int> LevelsOfTile(int tile) {
    if (tile <= NO_DBREADER::GetMaxTile()) return NO_DBREADER::GetLevelsAtTile(tile);
    std::vector<int> ids;
    for (int left = Profile::EndGameTileSize(); left > 0; --left) {
        if (const auto id = NO_DBREADER::GetRandomWordGameLevel()) ids.push_back(*id);
    }
    return ids;
}

}  // namespace

void DebugOptions::DebugPanel_FakeLevels() {
    if (levelToFake < 0 || levelToFake > DBReader::GetMaxLevel()) {
        return Trace::LogError("DEBUG_PANEL: Nivel no encontrado");
    }
    FakeLevels(levelToFake);
}

void DebugOptions::FakeLevels(int levelToFakeTo) {
    const auto flow = FindFlow();
    if (!flow) return;
    std::vector<int> ids;
    // The target itself is left out: for level 5 the history gets 1 to 4, and 5 is then the next.
    // Targets 0 and 1 both give an empty history.
    for (int id = 1; id < levelToFakeTo; ++id) ids.push_back(id);
    flow->Profile->SetLevelHistory({});
    // The last is won now, so that whatever is played next comes after them all.
    AppendWins(*flow->Profile, ids, DateTime::Now().AddSeconds(1 - static_cast<double>(ids.size())));
    flow->GoToGame(GameFlow_Template::nextLevel);
}

void DebugOptions::CompleteLevel() {
    const auto session = LevelController::currentSession();
    if (!session) return;
    if (session->Parameters().IsWordGame) {
        if (const auto level = GameController::i()) level->LevelFinished();
    } else if (const auto level = CorvelGameController::i()) {
        level->LevelFinished();
    }
}

void DebugOptions::CompleteTile() {
    const auto flow = FindFlow();
    if (!flow) return;
    Profile& profile = *flow->Profile;
    // The levels must be taken from the rank before it is raised, or the wins would be those of
    // the following tile.
    AppendWins(profile, LevelsOfTile(profile.CurrentRank()), DateTime::Now());
    profile.SetCurrentRank(profile.CurrentRank() + 1);
    flow->GoToGame(GameFlow_Template::nextLevel);
}

void DebugOptions::ResetData() {
    // Starting at 5, the first four calls leave 4, 3, 2 and 1 and return; the fifth reaches 0 and
    // goes on.
    if (--resetDataCounter > 0) return;
    const auto flow = FindFlow();
    if (!flow) return;
    // Storing the session would put the running level into the new player's history.
    flow->SessionDiscard(false);
    // Only the version code is carried over from the old player.
    flow->ModifyProfile(Profile(flow->Profile->VersionCode));
    Engine::RequestQuit();
}

}  // namespace corvel
