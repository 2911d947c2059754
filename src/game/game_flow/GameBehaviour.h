#pragma once

#include <string>

#include "core/bootstrap/StartupBehaviour.h"
#include "ui/resolution/Orientation.h"

namespace corvel {

enum class LoadingMode { LoadingScreen = 0, Sync = 1, ASync = 2 };
enum class WinGameBehaviourEnum { ContinueToNextLevel = 0, BackToMenuAfterLevel = 1 };
enum class LoseGameBehaviourEnum { BackToMenu = 0, RestartLevel = 1, GoToNextLevel = 2 };
enum class MergeWhenLoseGameBehaviourEnum { DiscardSessionBenefits = 0, MergeBenefits = 1 };
enum class NextLevelBehaviourEnum { MostRecentSession = 0, GreaterLevelEverBeated = 1 };
enum class WinGameBehaviourMenuLevelsEnum {
    ContinueUntilTileCompleted = 0,
    ContinueToNextLevel = 1,
    BackToMenuAfterLevel = 2
};
enum class UnlockTileModeEnum { AllStars = 0, XStars = 1 };
enum class UnlockLevelModeEnum { NextLevel = 0, NextLevelForced = 1, AllLevels = 2, AfterFirst = 3 };
enum class ButtonToMapEnum { Never = 0, Always = 1, DisabledOnFirstPlay = 2 };
enum class FixProfileSessionDiscrepancy { DontFix = 0, MatchProfileToSession = 1, KillSession = 2 };
enum class EndGameBehaviourSceneLoadEnum { NextLevel = 0, GoToHome = 1, GoToMap = 2 };
enum class EndGameBehaviourEnum { LoadLevel0 = 0, ResetProfileLevels = 1 };

/// The settings of the game flow. `VersionCode` is the version of the saved profile's layout; -1 skips upgrades.
struct GameBehaviour : StartupBehaviour {
    // The start.

    Orientation default_Orientation = Orientation::Portrait;
    /// Seconds between the end of the splash animation and the game.
    float WaitAfterAnimation = 1;
    /// Welcomes a new player in the menu.
    bool NewProfilePanel = true;
    bool ForceNewSession = false;
    /// The splash leads straight into the next level.
    bool AvoidMenuScene = false;

    // How each move between scenes is loaded.

    LoadingMode SplashToMenu_LoadingScreen = LoadingMode::Sync;
    /// Also from a level to the map.
    LoadingMode MenuToGame_LoadingScreen = LoadingMode::LoadingScreen;
    /// Also to the menu or the map when no level is left.
    LoadingMode GameToMenu_LoadingScreen = LoadingMode::LoadingScreen;
    LoadingMode SplashToGame_LoadingScreen = LoadingMode::LoadingScreen;
    LoadingMode GameToGame_LoadingScreen = LoadingMode::LoadingScreen;
    LoadingMode MenuToMenuLevels_LoadingScreen = LoadingMode::LoadingScreen;
    LoadingMode MenuLevelsToMenu_LoadingScreen = LoadingMode::LoadingScreen;

    // The end of a level.

    /// The score from which a level counts as won.
    float LevelWonThreshold = 1;
    /// The route after a win without the map, and with it.
    WinGameBehaviourEnum WinGameBehaviour = WinGameBehaviourEnum::ContinueToNextLevel;
    WinGameBehaviourMenuLevelsEnum WinGameBehaviourMenuLevels =
        WinGameBehaviourMenuLevelsEnum::ContinueUntilTileCompleted;
    LoseGameBehaviourEnum LoseGameBehaviour = LoseGameBehaviourEnum::BackToMenu;
    MergeWhenLoseGameBehaviourEnum MergeWhenLoseBehaviour = MergeWhenLoseGameBehaviourEnum::DiscardSessionBenefits;
    NextLevelBehaviourEnum NextLevelBehaviour = NextLevelBehaviourEnum::MostRecentSession;
    /// The route runs as soon as it is chosen, without waiting for `Post_LevelFinished`.
    bool AutoLevelFinished = false;

    // Sessions.

    /// An unfinished level is saved, and resumed later.
    bool SessionPersists = true;
    bool SaveAbortedLevelsOnHistory = true;
    bool BackFromGameDiscardsSession = false;
    /// Leaving a level leads to the menu even when there is a map.
    bool BackButtonTakesToMenu = false;

    // The menu and the map.

    /// Without the map, Play starts the level chosen in the menu's selector.
    bool UseLevelSelector = true;
    /// The selector lists every level.
    bool UseLevelSelector_Debug = false;
    /// There is a level map.
    bool UseMenuLevels = true;
    bool UseMenuLevels_Debug = false;
    bool UseMapQuests = false;
    /// Play starts the next level instead of opening the map.
    bool PlayButtonTakesToGame = false;
    ButtonToMapEnum ButtonToMap = ButtonToMapEnum::DisabledOnFirstPlay;
    UnlockTileModeEnum UnlockTileMode = UnlockTileModeEnum::AllStars;
    UnlockLevelModeEnum UnlockLevelMode = UnlockLevelModeEnum::NextLevel;
    /// The levels that open the next tile under `XStars`.
    int xStars = 0;

    // After the last level.

    EndGameBehaviourSceneLoadEnum EndGame_SceneToLoad = EndGameBehaviourSceneLoadEnum::NextLevel;
    EndGameBehaviourEnum EndGame_Behaviour = EndGameBehaviourEnum::LoadLevel0;
    bool EndGame_RemoveMapButton = false;
    bool _infinite_Levels = true;

    // Nothing reads these.

    std::string Game_VersionCode;
    FixProfileSessionDiscrepancy FixDiscrepancy = FixProfileSessionDiscrepancy::MatchProfileToSession;

    GameBehaviour() { VersionCode = 0; }

    /// The game never counts as beaten.
    bool Infinite_Levels() const { return !UseMenuLevels && _infinite_Levels; }

    void Describe(Members& m);
};

}  // namespace corvel
