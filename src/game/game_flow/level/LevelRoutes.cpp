/*
 * Ends a level and decides where the player goes next. `LevelFinished` copies what it needs from
 * the session, closes the session and picks a route from the result and the settings; `SetRoute`
 * stores that route, and `Post_LevelFinished` runs it. With `AutoLevelFinished` on, all of this
 * happens within the one call; otherwise the scene goes on until someone calls
 * `Post_LevelFinished`. The `temporal_` fields carry the ended level's id and place over to the
 * route, since the flow may hold another session by then. `PlayerBackToMenu` leaves without any of
 * these steps.
 */
#include "core/util/Trace.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/LoadingScreenManager.h"
#include "game/game_flow/level/LevelController.h"
#include "game/profile/Profile.h"
#include "game/puzzle_tables/DBReader.h"
#include "game/session/LevelSession.h"

namespace corvel {
namespace {

// Every caller needs a running game flow, as there is no test for null.
GameFlow_Template& Flow() {
    return *GameFlow_Template::i();
}

void ToMenu() {
    Flow().BackToMenu(false);
}

void ToMap() {
    Flow().BackToLevelsMenu(false);
}

/// Has the map show the unlocking of the tile after that of this level.
void AnnounceNextTile(int levelID) {
    const auto place = DBReader::GetRelativeLevelAndTile(levelID);
    if (!place) return;
    // With 5 as the highest tile, a level on tile 3 stores 4, and one on tile 5 stores -1 because
    // no tile follows.
    Flow().Profile->SetUnlockTileAnimation(place->tile < DBReader::GetMaxTile() ? place->tile + 1 : -1);
}

}  // namespace

void LevelController::LevelFinished() {
    // A second call would close whatever session the flow holds by then and choose a route again,
    // so it only warns.
    if (isLevelFinished) {
        return Trace::LogWarning(
            "GC: LevelFinished ha sido llamado dos veces! Hay que llamar a Post_LevelFinished despues!");
    }
    isLevelFinished = true;
    auto session = currentSession();
    if (!session) return;
    // The result is read from the session found first, before the branch below can swap it for
    // another.
    const bool won = session->PlayerWon();
    session->FinishedSession = true;

    const bool neverStarted = session->NewSession;
    if (neverStarted) {
        Trace::LogError("GC: La session está sin estrenar!\nFue generada durante esta Escena por un agente externo!");
        Flow().SessionDiscard(false);
        // The pointer still holds the discarded session, so the current one has to be fetched
        // again. The id and place below then come from that one, and `CloseSession` is skipped for
        // it.
        session = currentSession();
    }
    if (session->LastLevelOnTile) AnnounceNextTile(session->Parameters().ID);
    // These copies must be made before `CloseSession`, which may have the flow replace the
    // session. The routes read them later, when they run.
    LastIDLevel = temporal_myLevelID = session->Parameters().ID;
    temporal_Level = session->Level();
    temporal_tile = session->Tile();
    temporal_LastLevelOnTile = session->LastLevelOnTile;

    Trace::Log(won ? "GC: Player Won.." : "GC: Player Lost...");
    if (!neverStarted) CloseSession(won);
    if (won) {
        ChooseWonRoute();
    } else {
        ChooseLostRoute();
    }
}

void LevelController::CloseSession(bool won) {
    // The discard is tested first, so a loss that forfeits its benefits is discarded whatever
    // `AutoLevelFinished` says. Of the other cases, a win is finished at once, and so is a loss
    // when the scene continues.
    if (!won && LoseMergeMode() == MergeWhenLoseGameBehaviourEnum::DiscardSessionBenefits) {
        Trace::Log("GC: Discarding Session...");
        Flow().SessionDiscard(true);
    } else if (won || !AutoLevelFinished()) {
        Trace::Log(AutoLevelFinished() ? "GC: Finishing Session now, Scene Finishes now"
                                       : "GC: Finishing Session now, Scene Continues...");
        Flow().FinishSession(false);
    }
}

void LevelController::ChooseWonRoute() {
    // Each kind of game has its own setting for a win: `WinMode` counts only without the levels
    // menu, `WinModeLevelsMenu` only with it.
    if (!UseLevelsMenu()) {
        switch (WinMode()) {
            case WinGameBehaviourEnum::ContinueToNextLevel: return PlayerWon_NoLevelsMenu_GoToNextLevel();
            case WinGameBehaviourEnum::BackToMenuAfterLevel: return PlayerWon_NoLevelsMenu_BackToMenu();
        }
        return;
    }
    switch (WinModeLevelsMenu()) {
        case WinGameBehaviourMenuLevelsEnum::ContinueToNextLevel: return PlayerWon_LevelsMenu_GoToNextLevel();
        case WinGameBehaviourMenuLevelsEnum::BackToMenuAfterLevel: return PlayerWon_LevelsMenu_BackToMenu();
        // Play goes on within a tile and returns to the map after its last level. The copied flag
        // is used because the session has been closed by now.
        case WinGameBehaviourMenuLevelsEnum::ContinueUntilTileCompleted:
            return temporal_LastLevelOnTile ? PlayerWon_LevelsMenu_BackToMenu() : PlayerWon_LevelsMenu_GoToNextLevel();
    }
}

void LevelController::ChooseLostRoute() {
    switch (LoseMode()) {
        case LoseGameBehaviourEnum::BackToMenu:
            return UseLevelsMenu() ? PlayerLost_LevelsMenu_BackToMenu() : PlayerLost_NoLevelsMenu_BackToMenu();
        case LoseGameBehaviourEnum::RestartLevel:
            return UseLevelsMenu() ? PlayerLost_LevelsMenu_RestartLevel() : PlayerLost_NoLevelsMenu_RestartLevel();
        // This route is the same with and without the levels menu, and passes no place on the map.
        case LoseGameBehaviourEnum::GoToNextLevel: return PlayerLost_NoLevelsMenu_GoToNextLevel();
    }
}

void LevelController::SetRoute(const char* description, Action route) {
    Trace::Log(description);
    // The route must be stored before the next line, because `Post_LevelFinished` takes it from
    // this field.
    AfterLevel_Callback = std::move(route);
    if (AutoLevelFinished()) return Post_LevelFinished();
    Trace::Log("GC: Scene Continues...");
}

void LevelController::PlayerWon_NoLevelsMenu_GoToNextLevel() {
    SetRoute("GC: Next Level...", [] { Flow().GoToGame(GameFlow_Template::nextLevel); });
}

void LevelController::PlayerWon_LevelsMenu_GoToNextLevel() {
    SetRoute("GC: (levelsMenu) Next Level...", [this] { GoToNextLevelOnMap(); });
}

void LevelController::PlayerWon_NoLevelsMenu_BackToMenu() {
    SetRoute("GC: Back To Menu...", ToMenu);
}

void LevelController::PlayerWon_LevelsMenu_BackToMenu() {
    SetRoute("GC: (levelsMenu) Back To LevelsMenu...", ToMap);
}

void LevelController::PlayerLost_NoLevelsMenu_BackToMenu() {
    SetRoute("GC: Back To Menu...", ToMenu);
}

void LevelController::PlayerLost_LevelsMenu_BackToMenu() {
    SetRoute("GC: (LevelsMenu) Back To MenuLevels...", ToMap);
}

void LevelController::PlayerLost_NoLevelsMenu_RestartLevel() {
    // The lambda holds `this`, so the id is read when the route runs and not when it is stored.
    // Position and tile are 0, as there is no map to place the level on.
    SetRoute("GC: Restarting Level...", [this] { Flow().GoToGame_Internal(temporal_myLevelID, false, 0, 0, false); });
}

void LevelController::PlayerLost_LevelsMenu_RestartLevel() {
    SetRoute("GC: (LevelsMenu) Restarting Level...", [this] {
        // Passes the old place along with the id, so the repeated level keeps its position, its
        // tile and its mark as the last one there.
        Flow().GoToGame_Internal(temporal_myLevelID, false, temporal_Level, temporal_tile, temporal_LastLevelOnTile);
    });
}

void LevelController::PlayerLost_NoLevelsMenu_GoToNextLevel() {
    SetRoute("GC: Restarting Level...",
             [] { Flow().GoToGame_Internal(GameFlow_Template::nextLevel, false, 0, 0, false); });
}

// Works out the place of the next level from the copies. After position 4 on tile 2 comes position
// 5 on tile 2; if position 4 was the last there, it is position 1 on tile 3. When tile 2 is the
// highest, the player goes to the map instead.
void LevelController::GoToNextLevelOnMap() const {
    int tile = temporal_tile;
    int position = temporal_Level + 1;
    if (temporal_LastLevelOnTile) {
        Trace::Log("GC: (levelsMenu) Last Level on this TILE!");
        if (++tile > DBReader::GetMaxTile()) return ToMap();
        position = 1;
    }
    if (temporal_myLevelID < Flow().NumberOfLevels()) {
        // Positions count from 1, so on a tile with 5 levels position 5 equals the size and is the
        // last.
        const bool lastOfTile = position == std::ssize(DBReader::GetLevelsAtTile(tile));
        return Flow().GoToGame_Internal(temporal_myLevelID + 1, false, position, tile, lastOfTile);
    }
    // Reached when no higher id exists. `LevelFinished` set this mark, so finding it here means
    // that the flow still holds the ended session, which has to be finished before a new level is
    // asked for.
    if (currentSession()->FinishedSession) Flow().FinishSession(false);
    Flow().GoToGame(GameFlow_Template::nextLevel);
}

void LevelController::Post_LevelFinished() {
    if (!AfterLevel_Callback) {
        return Trace::LogWarning(
            "GC: Post_LevelFinished ha sido llamado antes de que LevelFinished sea llamado... debes llamar a "
            "LevelFinished antes!");
    }
    Call(AfterLevel_Callback);
}

void LevelController::PlayerBackToMenu() {
    // While a loading screen is up a change of scene is under way, and another must not be started
    // on top of it.
    if (LoadingScreenManager::InLoadingScreen) return;
    Trace::Log("GC: Jugador vuelve a Menu");
    const bool forfeits = LoseMergeMode() == MergeWhenLoseGameBehaviourEnum::DiscardSessionBenefits;
    // The session is discarded only if leaving ends it, the settings take its benefits away, and
    // this scene has taken it up; `OnCreate` clears `NewSession` for that.
    if (Flow().LeavingEndsSession() && forfeits && !currentSession()->NewSession) {
        Flow().SessionDiscard(true);
        Trace::Log("GC: Sesion descartada");
    }
    // The map is the target only if the game uses one, the back button is not set to lead to the
    // menu, and the map has not been withdrawn.
    if (!UseLevelsMenu() || BackButtonTakesToMenu() || Flow().IsMapWithdrawn()) {
        ToMenu();
    } else {
        ToMap();
    }
}

}  // namespace corvel
