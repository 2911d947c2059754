/*
 * Carries out changes of scene and answers the engine's frame, pause and quit calls. ChangeScene
 * hands its callback to the loading screen or, for a direct load, parks it in unicoCallback until
 * SceneChanged runs it. Pausing and quitting lead to the saves, and what happens to a started
 * session there depends on whether sessions persist.
 */
#include "game/game_flow/GameFlow_Template.h"

#include "core/util/Trace.h"
#include "engine/input/Input.h"
#include "game/game_flow/GameFlowEvents.h"
#include "game/game_flow/LoadingScreenManager_Template.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "ui/FlowEvents.h"
#include "ui/popups/PopUp.h"

namespace corvel {

void GameFlow_Template::ChangeScene(const std::string& sceneName, LoadingMode Mode, Action callback) {
    switch (Mode) {
        case LoadingMode::LoadingScreen:
            Trace::Log("GF: Cargando Escena: " + sceneName + " con Loading Scene");
            ChangeSceneWithLoadingScreen(sceneName, std::move(callback));
            break;
        case LoadingMode::Sync:
        case LoadingMode::ASync:
            Trace::Log("GF: Cargando Escena: " + sceneName);
            if (Mode == LoadingMode::Sync) {
                Scenes::Load(sceneName);
            } else {
                Scenes::LoadAsync(sceneName);
            }
            // There is one slot: a later direct change replaces a callback that has not run yet,
            // and one without a callback empties it.
            unicoCallback = std::move(callback);
            break;
    }
    // Tells that a change was requested, not that the new scene is ready.
    GEvent_GF_SceneChange change{.sceneName = sceneName};
    change.Description = "GameFlow: Changing Scene";
    change.FireEvent();
}

void GameFlow_Template::ChangeScene(int sceneIndex, LoadingMode Mode, Action callback) {
    ChangeScene(Scenes::NameOf(sceneIndex), Mode, std::move(callback));
}

void GameFlow_Template::ChangeSceneWithLoadingScreen(const std::string& SceneName, Action callback) const {
    LoadingScreenManager_Template::LoadScene(loadingSceneName(), SceneName, std::move(callback));
}

void GameFlow_Template::ChangeSceneWithLoadingScreen(int SceneIndex, Action callback) const {
    LoadingScreenManager_Template::LoadScene(loadingSceneName(), SceneIndex, std::move(callback));
}

void GameFlow_Template::SceneChanged(const std::string& /*oldScene*/, const std::string& /*newScene*/) {
    CallOnce(unicoCallback);
}

bool GameFlow_Template::IsGameScene(const std::string& sceneName) const {
    if (sceneName == gameSceneName()) return true;
    return CurrentSession && !CurrentSession->NewSession && CurrentSession->Parameters().SceneName == sceneName;
}

// Not the opposite of IsGameScene: a level's own scene can satisfy both. The loading and market
// scenes count as other too.
bool GameFlow_Template::IsOtherScene(const std::string& sceneName) const {
    return sceneName != splashSceneName() && sceneName != menuSceneName() && sceneName != gameSceneName() &&
           sceneName != levelsMenuSceneName();
}

// The welcome panel and the payment of a leftover session both wait for the next frame, so the
// listeners of OnMenuSceneLoaded run before either.
void GameFlow_Template::MenuLoaded() {
    CheckIfNewProfile();
    CheckForDisposseSession_InMenu();
    FireOnMenuSceneLoaded();
}

void GameFlow_Template::FireAppPauseEvent(bool pause) {
    GEvent_GF_AppPause event{.pause = pause};
    event.Description = pause ? "GF: App Pause: True" : "GF: App Pause: False";
    event.FireEvent();
}

void GameFlow_Template::SaveAndQuit() {
    if (CurrentSession && GB_SessionPersists()) {
        CurrentSession->Save();
    } else if (CurrentSession && !CurrentSession->NewSession) {
        // A session that cannot persist ends here, unpaid. A fresh one is left alone, so no empty
        // entry can reach the history.
        SessionDiscard(true);
    }
    if (Profile) Profile->Save();
}

void GameFlow_Template::OnCreate() {
    SingletonPersistant::OnCreate();
    if (IsInstance()) ApplicationIsQuitting = false;
}

void GameFlow_Template::OnFrame() {
    if (!Input::KeyWentDown(Key::Back) || NoAndroidBack) return;
    // On the splash the popups may not have started: then none is open, which is no error to report.
    OnAndroidBackButtonPress.Raise(PopUp::i() && PopUp::IsAnyPopUpActive());
}

void GameFlow_Template::OnPause(bool paused) {
    if (paused && GB_SessionPersists()) {
        SaveAndQuit();
    } else if (paused && Profile) {
        // A session that is not kept ends only with the run: its board is still there when the player comes back.
        Profile->Save();
    }
    // The first call, whether pause or resume, sends no event. The saving above has been done by
    // then, so it is not skipped.
    if (std::exchange(IgnoreFirstPause, false)) return;
    Trace::Log("APP PAUSE");
    FireAppPauseEvent(paused);
}

void GameFlow_Template::OnDestroy() {
    // Only the real instance counts: destroying a duplicate does not mean that the game is ending.
    if (IsInstance()) ApplicationIsQuitting = true;
}

}  // namespace corvel
