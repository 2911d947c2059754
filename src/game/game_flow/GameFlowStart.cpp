/*
 * Takes the game from launch to its first scene after the splash. Initialize loads the settings,
 * then the session, then the profile; the profile comes last because LoadProfile compares its
 * history with the session and may save both after an upgrade. StartGame relies on that data: it
 * brings rank and history into line, waits for the splash and for an ad or popup, and leads to
 * FinishSplash. That resumes an interrupted level, or else opens the next level or the menu.
 */
#include <algorithm>
#include <set>

#include "core/bootstrap/VortanInitParameters.h"
#include "core/sound/SoundSystem.h"
#include "core/util/Trace.h"
#include "engine/resources/Resources.h"
#include "game/currency/CurrencyManager_Template.h"
#include "game/game_flow/GameFlowEvents.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/menu/MenuController_Template.h"
#include "game/game_flow/ports/AdsPort.h"
#include "game/game_flow/splash/Canvas_Template.h"
#include "game/profile/Profile.h"
#include "game/puzzle_tables/DBReader.h"
#include "game/puzzle_tables/ReorderDic.h"
#include "game/session/LevelSession.h"
#include "ui/popups/PopUp.h"

namespace corvel {
namespace {

/// Records as won every level that lies between the next one and the player's rank, unless it is won already.
void FillHistoryUpToRank(Profile& profile, float wonThreshold) {
    const int firstTile = ReorderDic::GetTileOfLevel(profile.GetNextLevel_ID(false), NO_DBREADER::SelectedCode());
    // The player's own rank is left out: with the next level in tile 3 and rank 6, tiles 3, 4 and
    // 5 are filled. If the next level's tile is already at the rank or above, the loop does not
    // run.
    const int lastTile = std::min(profile.CurrentRank() - 1, DBReader::GetMaxTile());
    // The ids are copied out first, so the entry pointers are no longer used once AppendWonLevel
    // changes the history.
    std::set<int> won;
    for (const LevelProfile* entry : profile.GetHistory_LevelsAboveBeated(wonThreshold))
        won.insert(entry->Parameters.ID);
    for (int tile = firstTile; tile <= lastTile; ++tile) {
        for (const int id : DBReader::GetLevelsAtTile(tile)) {
            const auto level = DBReader::GetLevelParameters(id);
            if (level && !won.contains(id)) profile.AppendWonLevel(*level, id, tile);
        }
    }
}

}  // namespace

void GameFlow_Template::Initialize(std::shared_ptr<GameBehaviour> myBehaviour, const Action& callback) {
    gameBehaviour = std::move(myBehaviour);
    // Settings handed in by the caller take precedence over the ones in the resources.
    if (!gameBehaviour) gameBehaviour = Resources::Load<GameBehaviour>(GameBehaviour_ResourcesLocation());
    if (!gameBehaviour) VortanInitParameters::ReportMissingSettings(GameBehaviour_ResourcesLocation());
    Scenes::Load(loadingSceneName(), LoadMode::Additive);
    Trace::Log("GF: Initialize...");
    if (!IsSplashScene()) {
        Trace::Log("GF: No estamos en la SPLASH SCREEN. ¿Estamos en Testing? Abortando Awake de GF...");
        return;
    }

    // Comes after the splash check, so a run started in another scene does not get its direct
    // scene change callbacks through SceneChanged.
    Scenes::OnActiveSceneChanged.AddUnique(this, &GameFlow_Template::SceneChanged);
    LoadSession();
    LoadProfile();
    if (const auto splash = Canvas_Template::i()) splash->StartSplashAnimation();
    // Runs after both loads, so FirstInit finds a profile and a session in place, and before the
    // callback.
    if (Profile->NewProfile) FirstInit();
    Call(callback);
}

void GameFlow_Template::LoadSession() {
    MakeFreshSession();
    if (!ForceNewSession()) CurrentSession = CurrentSession->Load();
    // Set after loading, so that the settings decide and not the object that Load returned.
    CurrentSession->Saveable = GB_SessionPersists();
    if (!CurrentSession->FirstSave) CurrentSession->Save();
}

void GameFlow_Template::LoadProfile() {
    Profile = std::make_shared<corvel::Profile>(VersionCode());
    // Goes into the fresh profile, before Load puts its own result in that place.
    if (const auto wallet = CurrencyManager_Template::i()) Profile->Currency = wallet->GetInitalCurrency_Dictionary();
    if (ForceNewProfile()) {
        Profile->UpdateBD = true;
    } else {
        Profile = Profile->Load();
        // A damaged file that says otherwise would silently lose all progress from here on.
        Profile->Saveable = true;
    }
    // A version code of -1 turns the check off.
    if (VersionCode() != -1 && VersionCode() != Profile->VersionCode) CheckVersion();
    if (!Profile->FirstSave) Profile->Save();
    // Last, because it needs the history of the loaded profile.
    DropMergedSession();
}

void GameFlow_Template::DropMergedSession() {
    // A kill after a level reached the history, and before its session was removed, leaves that session behind.
    if (!CurrentSession || CurrentSession->NewSession) return;
    const auto& history = Profile->LevelHistory();
    // Both the start time and the id must match, since the same level can be played more than
    // once.
    const bool merged = std::ranges::any_of(history, [this](const LevelProfile& level) {
        return level.LevelStarted == CurrentSession->LevelStarted &&
               level.Parameters.ID == CurrentSession->Parameters().ID;
    });
    if (!merged) return;
    CurrentSession->DeleteFiles();
    MakeFreshSession();
}

void GameFlow_Template::CheckVersion() {
    Profile->UpdateBD = true;
    Trace::Log("GF: Se encontró discordancia de versiones");
    // A profile at version 3 in a game at version 5 runs AdaptGame(4), then AdaptGame(5), and its
    // version moves up after each. A profile newer than the game skips the loop, but is still
    // marked with UpdateBD and saved.
    for (int from = std::max(Profile->VersionCode, -1); from < VersionCode(); ++from) {
        Trace::LogFormat("GF: Adaptando Perfil: {0} -> {1}", from, from + 1);
        AdaptGame(from + 1);
        Profile->VersionCode = from + 1;
    }
    Profile->Save();
    if (CurrentSession) CurrentSession->Save();
}

void GameFlow_Template::StartGame() {
    CheckDiscrepancy();
    Start(_StartGame());
}

void GameFlow_Template::CheckDiscrepancy() {
    if (!IsLevelInProgress() || Profile->GameBeated()) return;
    if (Profile->CurrentExp() >= Profile->ExpToNextLevel()) {
        SessionDiscard(false);
        Profile->Cheat_SetRankAndExp(0, Profile->CurrentRank() + 1);
    }
    // Reads the current rank, so it has to follow the step above that may change it.
    FillHistoryUpToRank(*Profile, GB_LevelWonThreshold());
}

Task GameFlow_Template::_StartGame() {
    // Without a splash canvas there is no animation to wait for.
    co_await Until([] { return !Canvas_Template::i() || Canvas_Template::AnimationFinished; });
    if (WaitAfterAnimation() > 0)
        Trace::LogFormat("GF: Esperando {0} segundos tras animación de Splash", WaitAfterAnimation());
    co_await Seconds(WaitAfterAnimation());

    // The mark is only read here. CheckIfNewProfile clears it later, on the way into the menu or
    // the first level.
    if (Profile->NewProfile) {
        GEvent_GF_NewUser newUser{.lang = NO_DBREADER::SelectedCode()};
        newUser.Description = "GE: New User Registered";
        newUser.FireEvent();
    }
    // Handed on rather than called, so the flow continues when the ad or the popup calls it.
    const Action finish = Bind(this, &GameFlow_Template::FinishSplash);
    if (Profile->IsWhatsNewShowed()) {
        AdsPort::Current().Show_Initial_Interstitial(finish);
    } else {
        PopUp::ShowAdvancedPopUp(PopUp::WHATS_NEW_ADV_POPUP, WhatsNewPopUpAdvanceConfig(finish));
    }
}

void GameFlow_Template::FinishSplash() {
    Trace::Log("GF: Comprobación de Session...");
    if (const auto sound = SoundSystem::i()) sound->PlayMusicAlias("music");

    // A save that names a scene which does not exist would keep the player in the splash at every launch.
    if (IsLevelInProgress() && Scenes::IndexOf(CurrentSession->Parameters().SceneName) < 0) SessionDiscard(false);
    if (IsLevelInProgress()) {
        Trace::Log("GF: Hay una Sesion empezada, la retomamos...");
        return ChangeScene(CurrentSession->Parameters().SceneName, SplashToGame_LoadingScreen());
    }

    GEvent_GF_AfterSplash afterSplash;
    afterSplash.Description = "GameFlow: Finished Splash";
    afterSplash.FireEvent();
    if (GB_AvoidMenuScene()) {
        // MenuLoaded normally does this. Without a menu scene, the mark would otherwise stay set
        // as the first level opens.
        CheckIfNewProfile();
        Trace::Log("GF: Vamos a GAME");
        GoToGame(nextLevel);
    } else {
        Trace::Log("GF: No hay Sesión, vamos al Menu...");
        ChangeScene(menuSceneName(), SplashToMenu_LoadingScreen());
    }
}

void GameFlow_Template::CheckIfNewProfile() {
    if (!Profile || !Profile->NewProfile) return;
    Trace::Log("GF: Se encontró un nuevo Profile al entrar al Menú...");
    // Cleared and saved before the panel is shown, so a second call returns early.
    Profile->NewProfile = false;
    SaveChangedProfile();
    if (!NewProfilePanel()) return;
    After(NextFrame(), [this] {
        // The menu is looked up a frame later, not captured now. If there is none, no welcome is
        // shown.
        if (const auto menu = MenuController_Template::i()) menu->ShowNewProfile(*Profile);
    });
}

}  // namespace corvel
