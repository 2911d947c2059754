/*
 * Gives read access to the game flow's settings, whether or not they are loaded yet. The getters
 * go through `Behaviour()`, which chooses between the loaded object and a set of defaults, so
 * callers need no null check; `GB_SessionPersists` alone tests the pointer itself. Nothing is
 * cached: once `gameBehaviour` is set, the next call answers from it.
 */
#pragma once

#include <memory>

#include "game/game_flow/GameBehaviour.h"

namespace corvel {

/// The game flow's settings, one by one. `GameBehaviour` says what each means.
class GameBehaviourReader {
public:
    /// Null until the game flow has loaded it.
    std::shared_ptr<GameBehaviour> gameBehaviour;

    /// `gameBehaviour`, or the defaults while there is none.
    const GameBehaviour& Behaviour() const {
        // Built on the first call and shared by all readers, so a reference to it stays valid. A
        // reference to the loaded settings lasts only as long as something owns that object, so it
        // should not be kept across a change of `gameBehaviour`.
        static const GameBehaviour defaults;
        return gameBehaviour ? *gameBehaviour : defaults;
    }

    // `auto` without a reference returns a copy, here and in the getters below. A value kept by a
    // caller does not follow later changes of the settings.
    auto GB_FixProfileSessionDiscrepancy() const { return Behaviour().FixDiscrepancy; }
    auto GB_LevelWonThreshold() const { return Behaviour().LevelWonThreshold; }
    auto GB_BackButtonTakesToMenu() const { return Behaviour().BackButtonTakesToMenu; }
    auto GB_WinGameBehaviour() const { return Behaviour().WinGameBehaviour; }
    auto GB_WinGameBehaviourMenuLevels() const { return Behaviour().WinGameBehaviourMenuLevels; }
    auto GB_LoseGameBehaviour() const { return Behaviour().LoseGameBehaviour; }
    auto GB_MergeWhenLoseBehaviour() const { return Behaviour().MergeWhenLoseBehaviour; }
    auto GB_NextLevelBehaviour() const { return Behaviour().NextLevelBehaviour; }
    auto GB_UnlockLevelMode() const { return Behaviour().UnlockLevelMode; }
    auto GB_UnlockTileMode() const { return Behaviour().UnlockTileMode; }
    auto GB_xStars() const { return Behaviour().xStars; }
    auto GB_UseLevelSelector() const { return Behaviour().UseLevelSelector; }
    auto GB_UseLevelSelector_Debug() const { return Behaviour().UseLevelSelector_Debug; }
    auto GB_UseMenuLevels_Debug() const { return Behaviour().UseMenuLevels_Debug; }
    // Reads `UseMenuLevels`; the words of the two names are in a different order.
    auto GB_UseLevelsMenu() const { return Behaviour().UseMenuLevels; }
    auto GB_SaveAbortedLevelsOnHistory() const { return Behaviour().SaveAbortedLevelsOnHistory; }
    auto GB_BackFromGameDiscardsSession() const { return Behaviour().BackFromGameDiscardsSession; }
    auto GB_AutoLevelFinished() const { return Behaviour().AutoLevelFinished; }
    auto GB_UseMapQuests() const { return Behaviour().UseMapQuests; }
    auto GB_PlayButtonTakesToGame() const { return Behaviour().PlayButtonTakesToGame; }
    auto GB_ButtonToMap() const { return Behaviour().ButtonToMap; }
    auto GB_Game_VersionCode() const { return Behaviour().Game_VersionCode; }
    auto GB_EndGame_Behaviour() const { return Behaviour().EndGame_Behaviour; }
    auto GB_EndGame_SceneToLoad() const { return Behaviour().EndGame_SceneToLoad; }
    auto GB_EndGame_RemoveMapButton() const { return Behaviour().EndGame_RemoveMapButton; }
    // Portrait until the settings are loaded. `GameFlowLinks::DefaultOrientation` passes this on.
    auto GB_Default_Orientation() const { return Behaviour().default_Orientation; }
    auto GB_AvoidMenuScene() const { return Behaviour().AvoidMenuScene; }
    // Worked out from two settings at each call, so it turns false as soon as the map is switched
    // on.
    bool GB_Infinite_Levels() const { return Behaviour().Infinite_Levels(); }
    // Does not use the defaults on purpose of the result: `SessionPersists` is true by default,
    // but without loaded settings the answer here is false. Going through `Behaviour()` would turn
    // that into true.
    bool GB_SessionPersists() const { return gameBehaviour && gameBehaviour->SessionPersists; }

    // 0 until the settings are loaded, as the constructor of `GameBehaviour` sets it, and not the
    // -1 that skips upgrades.
    auto VersionCode() const { return Behaviour().VersionCode; }
    auto WaitAfterAnimation() const { return Behaviour().WaitAfterAnimation; }
    auto NewProfilePanel() const { return Behaviour().NewProfilePanel; }
    // This setting is inherited from `StartupBehaviour`.
    auto ForceNewProfile() const { return Behaviour().ForceNewProfile; }
    auto ForceNewSession() const { return Behaviour().ForceNewSession; }
    auto SplashToMenu_LoadingScreen() const { return Behaviour().SplashToMenu_LoadingScreen; }
    auto MenuToGame_LoadingScreen() const { return Behaviour().MenuToGame_LoadingScreen; }
    auto GameToMenu_LoadingScreen() const { return Behaviour().GameToMenu_LoadingScreen; }
    auto SplashToGame_LoadingScreen() const { return Behaviour().SplashToGame_LoadingScreen; }
    auto GameToGame_LoadingScreen() const { return Behaviour().GameToGame_LoadingScreen; }
    auto MenuToMenuLevels_LoadingScreen() const { return Behaviour().MenuToMenuLevels_LoadingScreen; }
    auto MenuLevelsToMenu_LoadingScreen() const { return Behaviour().MenuLevelsToMenu_LoadingScreen; }
};

}  // namespace corvel
