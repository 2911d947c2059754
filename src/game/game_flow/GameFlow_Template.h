#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/util/Singleton.h"
#include "game/game_flow/GameBehaviourReader.h"
#include "ui/FlowPort.h"

namespace corvel {

class LevelSession;
class Profile;

/// Owns the profile and the level session for the whole run, takes the game from scene to scene, and decides when the
/// two are saved. `i()` is empty before the player's data starts to load.
class GameFlow_Template : public SingletonPersistant<GameFlow_Template>, public GameBehaviourReader {
public:
    /// As a level id: whichever level the history says is next. `Profile` has the other special ids.
    static constexpr int nextLevel = -1;

    static inline bool ApplicationIsQuitting = false;
    static inline bool isThisInstanceTest = false;

    /// Either may be replaced: keep a copy of the pointer only for the length of a call.
    std::shared_ptr<corvel::Profile> Profile;
    /// A level in progress, or a fresh session.
    std::shared_ptr<LevelSession> CurrentSession;

    Signal<> OnStartSession;
    Signal<> OnBeforeSessionFinish;
    Signal<> OnAfterSessionFinish;
    Signal<> OnMenuSceneLoaded;
    Signal<> OnMenuLevelsSceneLoaded;
    Signal<corvel::Profile&> OnProfileChanged;
    /// With whether a popup is open.
    Signal<bool>& OnAndroidBackButtonPress = FlowPort::OnAndroidBackButtonPress;

    /// The back key is not read.
    bool NoAndroidBack = false;

    static bool isInstaceNull() { return !i(); }

    // The start (GameFlowStart.cpp).

    /// Loads the saved data and starts the splash. Outside the splash scene it stops short, and `callback` never runs.
    virtual void Initialize(std::shared_ptr<GameBehaviour> myBehaviour, const Action& callback);
    void LoadSession();
    void LoadProfile();
    /// Forgets a saved session whose level the history holds already, so that it is not merged twice.
    void DropMergedSession();
    /// Upgrades the profile, version by version, and saves.
    void CheckVersion();
    /// Waits for the splash and what follows it, then calls `FinishSplash`.
    virtual void StartGame();
    /// Brings the rank and the history into line when a level was interrupted.
    void CheckDiscrepancy();
    /// Opens the menu, or the level that was interrupted.
    void FinishSplash();
    /// Clears a new profile's mark and has the menu welcome the player.
    void CheckIfNewProfile();
    virtual void ThisInstanceIsTest() = 0;

    // Scenes (GameFlow_Template.cpp).

    virtual std::string splashSceneName() const = 0;
    virtual std::string menuSceneName() const = 0;
    virtual std::string loadingSceneName() const = 0;
    virtual std::string levelsMenuSceneName() const = 0;
    virtual std::string IAPMarketScene() const = 0;
    virtual std::string gameSceneName() const = 0;
    virtual std::string GameBehaviour_ResourcesLocation() const = 0;

    /// `callback` runs once, when the new scene replaces the old.
    void ChangeScene(const std::string& sceneName, LoadingMode Mode, Action callback = nullptr);
    void ChangeScene(int sceneIndex, LoadingMode Mode, Action callback = nullptr);
    void ChangeSceneWithLoadingScreen(const std::string& SceneName, Action callback = nullptr) const;
    void ChangeSceneWithLoadingScreen(int SceneIndex, Action callback = nullptr) const;

    static const std::string& CurrentScene() { return Scenes::ActiveName(); }
    bool IsSplashScene() const { return CurrentScene() == splashSceneName(); }
    bool IsMenuScene() const { return CurrentScene() == menuSceneName(); }
    bool IsIAPMarketScene() const { return CurrentScene() == IAPMarketScene(); }
    bool IsLoadingScene() const { return CurrentScene() == loadingSceneName(); }
    bool IsLevelsMenu() const { return CurrentScene() == levelsMenuSceneName(); }
    bool isGameScene() const { return IsGameScene(CurrentScene()); }
    /// A scene other than `gameSceneName` counts only while a started session names it.
    bool IsGameScene(const std::string& sceneName) const;
    bool isOtherScene() const { return IsOtherScene(CurrentScene()); }
    bool IsOtherScene(const std::string& sceneName) const;

    void MenuLoaded();
    void FireOnMenuSceneLoaded() const { OnMenuSceneLoaded.Raise(); }
    void FireOnMenuLevelsSceneLoaded() const { OnMenuLevelsSceneLoaded.Raise(); }
    static void FireAppPauseEvent(bool pause);

    /// The save of a pause and of the end of the run.
    virtual void SaveAndQuit();

    // Levels and sessions (GameFlowSessions.cpp). The moves do nothing while the loading screen is up.

    /// Takes a level id or one of the special ids.
    virtual void GoToGame(int level_id);
    /// Resumes the level if it is the one in progress; otherwise ends that one, or drops it if it is unfinished.
    virtual void GoToGame_Internal(int level_id, bool discardOldSession, int level_relative, int tile, bool finalLevel);
    virtual void BackToMenu(bool Discard);
    virtual void BackToLevelsMenu(bool Discard);
    /// Whether a level that is left unfinished is over, instead of waiting to be resumed.
    bool LeavingEndsSession() const { return !GB_SessionPersists() || GB_BackFromGameDiscardsSession(); }
    /// The game is beaten, and the settings take the map away then.
    bool IsMapWithdrawn() const;

    /// Closes a finished session and drops an unfinished one. A fresh session is left either way.
    void FinishSession(bool discardOldSession, std::optional<Vec2> WinButton_Reference_Position = {});
    /// Pays the session if that is due, stores it and saves the profile.
    virtual void SessionDispose(bool noUI, bool fromMenu, std::optional<Vec2> WinButton_Reference_Position = {});
    /// Ends the session unpaid. With `Store` it goes into the history and the profile is saved.
    virtual void SessionDiscard(bool Store);
    void StoreSession();
    void CheckForDisposseSession_InMenu();
    void FireOnStartSession() const { OnStartSession.Raise(); }
    static void Fire_PlayerFinishSession(const std::shared_ptr<LevelSession>& session, int currentcoins);
    virtual void FixMatchProfileToSession(int /*level*/) {}

    /// Replaces the profile by a copy of this one, and saves.
    void ModifyProfile(const corvel::Profile& modifiedProfile);
    /// Counted once a run.
    int NumberOfLevels();

    /// These touch only the named file of the data folder, not its twin.
    static bool DeleteSavedFile(const std::string& SAVE_FILE);
    static bool CheckIfSavedFile(const std::string& SAVE_FILE);

protected:
    /// Prepares the profile of a new player.
    virtual void FirstInit() = 0;
    /// Upgrades the profile to `version` from the one before.
    virtual void AdaptGame(int version) = 0;
    virtual Task _StartGame();

    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SaveAndQuit(); }
    void OnDestroy() override;

private:
    void SceneChanged(const std::string& oldScene, const std::string& newScene);
    void MakeFreshSession();
    bool IsLevelInProgress() const;
    bool IsLevelOver() const;
    void SaveChangedProfile();
    int ResolveLevel(int level_id);
    void StartLevel(int level_id, int level_relative, int tile, bool finalLevel);
    /// Where leaving ends a session, stores an unsolved level as aborted. True when a finished one is left to close.
    bool LeaveLevel();

    /// The callback of the last direct change of scene.
    Action unicoCallback;
    bool IgnoreFirstPause = true;
    int numberOfLevels = -1;
};

}  // namespace corvel
