#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/events/GEvent.h"
#include "game/game_flow/BackToExitWindow.h"
#include "game/game_flow/GameBehaviour.h"
#include "game/game_flow/level/GCCheckListItem.h"

namespace corvel {

class FadeCanvas;
class LevelSession;
class OpacityGroup;
struct GEvent_ActivePlayerBlocker;
struct GEvent_CalendarPopUp_Closed;
struct GEvent_ChestPopUp_Closed;
struct GEVent_Not_NotificationClicked;
struct GEvent_PopUpWin_ParticleFinish;

/// A level's controller has started: the other parts of its scene may build themselves.
struct GEvent_GC_InitializeSatelites : GEvent<GEvent_GC_InitializeSatelites> {};

/// What the controllers of both modes share; they derive from it through `GameController_Template`, and call its steps
/// from their own. A level runs a list of checks, is played, and ends on a route that the game's settings choose:
///
///     LaunchLevelChecks({{"Streak", Bind(this, &Mode::CheckStreak)}}, tutorials);   // ends in GameStart
///     LevelFinished();              // when it is solved
///     Post_LevelFinished();         // when the popups that follow have closed
class LevelController : public BackToExitWindow {
public:
    /// The level that screens report while no level is in progress.
    static inline int LastIDLevel = 0;

    /// Fades the board: 1 shows it.
    Ref<FadeCanvas> fCanvas;
    /// Switched on to fill the wait before the board fades in.
    Ref<Node> title;
    /// Stops the player's input while it is active. A scene starts with it off.
    Ref<Node> PlayerBlocker;
    bool isLevelFinished = false;
    bool isNewRank = false;
    std::vector<GCCheckListItem> InitializeCheckList;

    /// Null without a game flow.
    static std::shared_ptr<LevelSession> currentSession();

    static WinGameBehaviourEnum WinMode() { return Behaviour().WinGameBehaviour; }
    static WinGameBehaviourMenuLevelsEnum WinModeLevelsMenu() { return Behaviour().WinGameBehaviourMenuLevels; }
    static LoseGameBehaviourEnum LoseMode() { return Behaviour().LoseGameBehaviour; }
    static MergeWhenLoseGameBehaviourEnum LoseMergeMode() { return Behaviour().MergeWhenLoseBehaviour; }
    static bool UseLevelsMenu() { return Behaviour().UseMenuLevels; }
    static UnlockLevelModeEnum UnlockLevelMode() { return Behaviour().UnlockLevelMode; }
    static UnlockTileModeEnum UnlockTileMode() { return Behaviour().UnlockTileMode; }
    static bool AutoLevelFinished() { return Behaviour().AutoLevelFinished; }
    static bool BackButtonTakesToMenu() { return Behaviour().BackButtonTakesToMenu; }
    static int xStars() { return Behaviour().xStars; }

    // The start of a level (LevelChecks.cpp).

    static void Initialize_GC_Satellites();
    /// Notes that check `id` is over and whether it happened, then runs the next.
    void LaunchCheckList(bool b, int id);
    /// Starts the list of every level: the starter kit, the daily gift, the enter animation and the rate prompt, then
    /// the mode's own checks, its tutorials, the notifications and the start of play.
    void LaunchLevelChecks(std::vector<GCCheckListItem> modeChecks, GCCheckListDelegate tutorials);
    virtual void GameStart(const GCCheckParameters& /*p*/) {}

    void CheckStarterKit(const GCCheckParameters& p);
    void CheckDailyGift(const GCCheckParameters& p);
    void EnterAnimation(const GCCheckParameters& p);
    void CheckRatePopup(const GCCheckParameters& p);
    void CheckSpecialOfferPopup(const GCCheckParameters& p);
    void CheckPremiumCalendar(const GCCheckParameters& p) { p.Report(false); }
    void CheckNotifications(const GCCheckParameters& p);

    /// Gives what a tapped notification promised. The subclass registers it.
    virtual void NotificationClickedListener(GEVent_Not_NotificationClicked& data);

    // Its end (LevelRoutes.cpp).

    /// Ends the session, which the game flow replaces, and chooses the route.
    virtual void LevelFinished();
    /// Takes the route.
    virtual void Post_LevelFinished();
    /// Leaves the level by the player's choice.
    virtual void PlayerBackToMenu();
    void AndroidBackButtonPressed(bool HayPopup);

    // Listeners that the subclass registers.

    void OnActivePlayerBlocker_Listener(GEvent_ActivePlayerBlocker& event);
    void PopUpWin_ParticleFinish_listener(GEvent_PopUpWin_ParticleFinish& event);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    static Task waitFor(float time, Action act);
    /// Runs `callback` a frame after the loading screen has gone.
    virtual Task _waitLoadingScreen(Action callback);
    /// Hides the banner whenever a tutorial or a popup covers the level. It never ends.
    virtual Task BannerCloser();
    /// What both modes' `GameStart` does: lets the player at the board, shows the banner and reports to the list.
    void BeginPlay(const GCCheckParameters& p);
    static void AnnounceLevelFinished();
    /// In half a second.
    static Task FadeAway(Ref<OpacityGroup> board);
    static bool IsRouletteUnlocked();

    // Each of these stores its route in `AfterLevel_Callback`.

    virtual void PlayerWon_NoLevelsMenu_GoToNextLevel();
    virtual void PlayerWon_LevelsMenu_GoToNextLevel();
    virtual void PlayerWon_NoLevelsMenu_BackToMenu();
    virtual void PlayerWon_LevelsMenu_BackToMenu();
    virtual void PlayerLost_NoLevelsMenu_BackToMenu();
    virtual void PlayerLost_LevelsMenu_BackToMenu();
    virtual void PlayerLost_NoLevelsMenu_RestartLevel();
    virtual void PlayerLost_LevelsMenu_RestartLevel();
    virtual void PlayerLost_NoLevelsMenu_GoToNextLevel();

    /// Ends a check that waits for a calendar popup, of which the game has none yet.
    void OnCalendarClosed(GEvent_CalendarPopUp_Closed& event);
    std::function<void(bool, int)> AfterCalendarPremium;
    int AfterCalendarPremium_ID = 0;

    TaskHandle BannerCloserCor;
    Action AfterLevel_Callback;

    /// Those of the session that has ended.
    int temporal_myLevelID = 1;
    int temporal_Level = 0;
    int temporal_tile = 0;
    bool temporal_LastLevelOnTile = false;

private:
    static const GameBehaviour& Behaviour();

    GCCheckParameters ParametersOf(int id);
    void RunCheck(int id);
    void OnStarterKitClosed(GEvent_ChestPopUp_Closed& event);
    void AfterDailyGiftPopUp();
    void NotificationsActionFinished_Listener();
    void GiveNotificationCoins(Action finished);
    void Notification_Coins_Collected_Listener(GEvent_ChestPopUp_Closed& event);
    void GiveNotificationSpin(Action finished);
    void GiveNotificationHints(const Action& finished);
    void FadeBoard(float from, float to, Action after);

    /// A lost session whose route runs at once is left for that route to finish.
    static void CloseSession(bool won);
    void ChooseWonRoute();
    void ChooseLostRoute();
    void SetRoute(const char* description, Action route);
    void GoToNextLevelOnMap() const;

    // A notification may resume the game during any check, so each wait has a place of its own.
    std::function<void(bool, int)> AfterStarterKitCheck;
    int AfterStarterKitCheck_ID = 0;
    GCCheckParameters afterDailyGiftPopUp_Parameters;
    GCCheckParameters notCheckParams;
    Action AfterNotificatiónAction;
};

}  // namespace corvel
