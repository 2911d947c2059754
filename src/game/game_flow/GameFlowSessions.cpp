/*
 * Moves the player between levels and menus and settles the level session on the way. A move is
 * refused while the loading screen is up; otherwise it deals with the current session first and
 * changes the scene last. A finished session passes from FinishSession to SessionDispose or
 * SessionDiscard, then through StoreSession into the history, and SaveChangedProfile writes the
 * result. StoreSession puts a fresh session in CurrentSession, so code that still needs the old
 * one must hold its own pointer.
 */
#include "core/util/Trace.h"
#include "game/currency/CurrencyManager.h"
#include "game/game_flow/GameFlowEvents.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/LoadingScreenManager_Template.h"
#include "game/profile/Profile.h"
#include "game/puzzle_tables/DBReader.h"
#include "game/session/LevelSession.h"
#include "platform/Files.h"
#include "platform/Folders.h"

namespace corvel {
namespace {

/// What a level's place in its tile is worked out from when the caller gives none.
constexpr int usualTileSize = 5;

/// A second move would replace the session under the level that is being loaded.
bool IsMoveUnderWay() {
    return LoadingScreenManager_Template::InLoadingScreen;
}

}  // namespace

void GameFlow_Template::GoToGame(int level_id) {
    if (IsMoveUnderWay()) return;
    level_id = ResolveLevel(level_id);
    // Only a real level, in a game that uses the levels menu, has a place to look up. Otherwise
    // zeros are passed on, and GoToGame_Internal works out the position itself.
    const auto place = GB_UseLevelsMenu() && level_id > 0 ? DBReader::GetRelativeLevelAndTile(level_id) : std::nullopt;
    if (place) {
        GoToGame_Internal(level_id, false, place->position, place->tile, place->IsLast());
    } else {
        GoToGame_Internal(level_id, false, 0, 0, false);
    }
}

void GameFlow_Template::GoToGame_Internal(int level_id, bool discardOldSession, int level_relative, int tile,
                                          bool finalLevel) {
    if (IsMoveUnderWay()) return;
    // Chosen before the session is settled: a level with a scene of its own counts as a game scene
    // only while the started session names it, and FinishSession may replace that session.
    const LoadingMode mode = isGameScene() ? GameToGame_LoadingScreen() : MenuToGame_LoadingScreen();
    const bool onlyRandomLevels = GB_EndGame_Behaviour() == EndGameBehaviourEnum::LoadLevel0 && Profile->GameBeated();
    // Once the game is beaten and set to go on with random levels, a request for any numbered
    // level becomes a random one. The place is cleared too, because it belonged to the level that
    // was asked for.
    if (level_id == Profile::randomLevel || (level_id > 0 && onlyRandomLevels)) {
        level_id = Profile::randomLevel;
        level_relative = 0;
        tile = 0;
        finalLevel = false;
    }
    level_id = ResolveLevel(level_id);
    // Level 13 in tile 2 gets 13 - 5 * 2 = 3, the third of its tile. With tile 0 the result is the
    // level id itself.
    if (level_relative == 0) level_relative = level_id - usualTileSize * tile;

    if (LeavingEndsSession() || !IsLevelInProgress()) {
        FinishSession(discardOldSession);
    } else if (CurrentSession->Parameters().ID == level_id) {
        Trace::Log("GF: Se ha encontrado una sesion anterior compatible con este nivel! La retomamos");
    } else {
        Trace::Log(
            "GF: Se ha encontrado una sesion anterior, pero es OTRO nivel, finalizamos la sesión anterior y generamos "
            "unanueva");
        FinishSession(discardOldSession);
    }

    if (level_id == Profile::toMap) {
        Trace::Log("GF: GoToGame llamado: No se encontrarón mas niveles, volviendo al mapa...");
        return ChangeScene(levelsMenuSceneName(), GameToMenu_LoadingScreen());
    }
    // A resumed session is not new, so it skips StartLevel and goes straight to its scene at the
    // end.
    if (level_id != Profile::toMenu && CurrentSession->NewSession)
        StartLevel(level_id, level_relative, tile, finalLevel);
    // Still new for one of two reasons: the menu was asked for, or StartLevel found nothing to
    // play.
    if (CurrentSession->NewSession) {
        Trace::Log("GF: GoToGame llamado: No se encontrarón mas niveles, volviendo al menú...");
        return ChangeScene(menuSceneName(), GameToMenu_LoadingScreen());
    }
    ChangeScene(CurrentSession->Parameters().SceneName, mode);
}

int GameFlow_Template::ResolveLevel(int level_id) {
    // Other ids pass through unchanged. With an empty history the answer is level 1, and the
    // profile is not asked.
    if (level_id != nextLevel) return level_id;
    return Profile->LevelHistory().empty() ? 1 : Profile->GetNextLevel_ID(isGameScene());
}

/// The session stays fresh when there is nothing to play.
void GameFlow_Template::StartLevel(int level_id, int level_relative, int tile, bool finalLevel) {
    Trace::Log("GF: GoToGame llamado: Iniciando nueva sesión y cargando siguiente nivel...");
    // With 120 levels, level 120 ends the game unless levels are infinite. It is then not passed
    // on as the final level of its tile, even if it is the last one there.
    const bool endsTheGame = level_id == NumberOfLevels() && !GB_Infinite_Levels();
    if (endsTheGame) Trace::Log("ENDGAME: Se trata del ultimo nivel!");
    const auto session = CurrentSession;
    if (!session->StartSession(level_id, level_relative, tile, finalLevel && GB_UseLevelsMenu() && !endsTheGame))
        return;
    session->Save();

    GEvent_GF_PlayerGoesIntoNewSession started{.level_id = level_id};
    started.Description = "Player Goes Into New Session";
    started.FireEvent();
}

void GameFlow_Template::BackToMenu(bool Discard) {
    if (IsMoveUnderWay()) return;
    // True only for a finished session. With Discard it is stored unpaid here; without, it stays
    // in CurrentSession, and CheckForDisposseSession_InMenu pays it once the menu has loaded.
    if (LeaveLevel()) {
        Trace::Log(Discard ? "GF: BackToMenu llamado: Descartando sessión y volviendo al Menú..."
                           : "GF: BackToMenu llamado: Volviendo al Menú...");
        if (Discard) SessionDiscard(true);
    }
    ChangeScene(menuSceneName(), GameToMenu_LoadingScreen());
}

void GameFlow_Template::BackToLevelsMenu(bool /*Discard*/) {
    if (IsMoveUnderWay()) return;
    // Unlike BackToMenu, this closes a finished session before the scene changes, so nothing is
    // left for the menu's check.
    if (LeaveLevel()) FinishSession(false);
    ChangeScene(levelsMenuSceneName(), MenuToGame_LoadingScreen());
}

bool GameFlow_Template::LeaveLevel() {
    if (!LeavingEndsSession()) {
        Trace::Log("GF: La Sesion NO se descarta al volver al Menu!");
        return false;
    }
    // Nothing was started, so the callers have nothing to close.
    if (!CurrentSession || CurrentSession->NewSession) return false;
    CurrentSession->LevelFinished = DateTime::Now();
    // An unsolved level must not be marked finished: every finished session counts as won.
    if (IsLevelInProgress()) {
        SessionDiscard(true);
        return false;
    }
    CurrentSession->Save();
    return true;
}

bool GameFlow_Template::IsMapWithdrawn() const {
    // The button setting is not enough by itself: the map goes only under the conditions that make
    // GoToGame_Internal turn to random levels.
    return GB_EndGame_RemoveMapButton() && GB_EndGame_Behaviour() == EndGameBehaviourEnum::LoadLevel0 &&
           Profile->GameBeated();
}

void GameFlow_Template::FinishSession(bool discardOldSession, std::optional<Vec2> WinButton_Reference_Position) {
    // An unfinished level is simply replaced, without a history entry. The fresh session then
    // fails the IsLevelOver test below, so neither signal is raised for it.
    if (!CurrentSession || IsLevelInProgress()) MakeFreshSession();
    CurrentSession->LevelFinished = DateTime::Now();
    if (!IsLevelOver()) return;

    OnBeforeSessionFinish.Raise();
    const auto wallet = CurrencyManager::i();
    // Sent before SessionDispose merges the results, so the coin count is the balance before this
    // level is paid. Without a wallet it is 0.
    Fire_PlayerFinishSession(CurrentSession, wallet ? wallet->GetCurrency(CurrencyManager::MONEY) : 0);
    if (discardOldSession) {
        SessionDiscard(true);
    } else {
        SessionDispose(true, false, WinButton_Reference_Position);
    }
    OnAfterSessionFinish.Raise();
}

void GameFlow_Template::SessionDispose(bool /*noUI*/, bool /*fromMenu*/,
                                       std::optional<Vec2> WinButton_Reference_Position) {
    // StoreSession replaces CurrentSession, so this copy is what lets DeleteFiles reach the old
    // session at the end.
    const auto session = CurrentSession;
    if (!session) return Trace::LogError("SessionDispose no encuentra una sesión activa!.\n Abortando...");
    // A lost level is merged only if the settings grant its benefits. Won or lost, the session
    // goes on to StoreSession.
    if (session->PlayerWon() || GB_MergeWhenLoseBehaviour() == MergeWhenLoseGameBehaviourEnum::MergeBenefits) {
        Profile->MergeSessionResults(*session, WinButton_Reference_Position);
    }
    StoreSession();
    SaveChangedProfile();
    // Only once the profile holds the level: a kill in between would otherwise lose the level and its session both.
    session->DeleteFiles();
}

void GameFlow_Template::SessionDiscard(bool Store) {
    if (!CurrentSession) MakeFreshSession();
    CurrentSession->DeleteFiles();
    // Without Store the profile is neither changed nor saved.
    if (!Store) return MakeFreshSession();
    StoreSession();
    SaveChangedProfile();
}

void GameFlow_Template::StoreSession() {
    if (!CurrentSession) return;
    // An unfinished session enters the history only if the settings keep aborted levels. This
    // method does not save the profile; SessionDispose and SessionDiscard do so right after it.
    if (CurrentSession->FinishedSession || GB_SaveAbortedLevelsOnHistory()) {
        Profile->LevelHistory().emplace_back(*CurrentSession);
    }
    MakeFreshSession();
    Trace::Log("GF: Session Almacenada con Exito...");
}

void GameFlow_Template::CheckForDisposseSession_InMenu() {
    if (!IsLevelOver()) return;
    Trace::Log("GF: Se encontró una sesión caducada al entrar al menú, lanzando Session Dispose...");
    After(NextFrame(), [this, noUI = Profile->NewProfile] {
        // Tested again because the session may have been closed or replaced in the frame between.
        if (IsLevelOver()) SessionDispose(noUI, false);
    });
}

void GameFlow_Template::Fire_PlayerFinishSession(const std::shared_ptr<LevelSession>& session, int currentcoins) {
    GEvent_GF_PlayerFinishSession finished{.session = session, .CurrentCoins = currentcoins};
    finished.Description = fmt::format("GF: Player Finished Session, and {} with level ID {}",
                                       session->PlayerWon() ? "won" : "lost", session->Parameters().ID);
    finished.FireEvent();
}

void GameFlow_Template::ModifyProfile(const corvel::Profile& modifiedProfile) {
    // The copy is complete before the pointer changes, so the current profile may itself be passed
    // in. Whoever still holds the old pointer keeps the old object.
    auto copy = std::make_shared<corvel::Profile>(modifiedProfile);
    // Settings that are copied, not assigned, have their notifications switched on.
    copy->Settings = modifiedProfile.Settings;
    Profile = std::move(copy);
    SaveChangedProfile();
}

int GameFlow_Template::NumberOfLevels() {
    // Negative means not counted yet, so a count of 0 is kept as well and not read again.
    if (numberOfLevels < 0) numberOfLevels = DBReader::GetNumberOfLevelParameters();
    return numberOfLevels;
}

bool GameFlow_Template::DeleteSavedFile(const std::string& SAVE_FILE) {
    if (!CheckIfSavedFile(SAVE_FILE)) return false;
    Files::Remove(Folders::Data() / SAVE_FILE);
    return true;
}

bool GameFlow_Template::CheckIfSavedFile(const std::string& SAVE_FILE) {
    return Files::Exists(Folders::Data() / SAVE_FILE);
}

void GameFlow_Template::MakeFreshSession() {
    CurrentSession = std::make_shared<LevelSession>(GB_SessionPersists());
}

// False for a missing or fresh session too, as is IsLevelOver, so one being false does not make
// the other true.
bool GameFlow_Template::IsLevelInProgress() const {
    return CurrentSession && !CurrentSession->NewSession && !CurrentSession->FinishedSession;
}

bool GameFlow_Template::IsLevelOver() const {
    return CurrentSession && !CurrentSession->NewSession && CurrentSession->FinishedSession;
}

void GameFlow_Template::SaveChangedProfile() {
    // A listener may replace Profile while the signal runs. The local pointer keeps the object
    // alive for the listeners that follow.
    const auto profile = Profile;
    profile->Save();
    OnProfileChanged.Raise(*profile);
}

}  // namespace corvel
