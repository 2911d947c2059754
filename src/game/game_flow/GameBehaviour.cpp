/*
 * Shows the settings of the game flow to a `Members` visitor, each under a name spelled like its
 * field.
 */
#include "game/game_flow/GameBehaviour.h"

namespace corvel {

// A field added to the struct needs an entry here as well, or the visitor does not learn of it.
// Renaming an entry changes the name the visitor is given, even if the field stays the same.
void GameBehaviour::Describe(Members& m) {
    // Inherited settings such as `VersionCode` and `ForceNewProfile` are not listed below, so they
    // depend on this call.
    StartupBehaviour::Describe(m);
    m("default_Orientation", default_Orientation);
    m("WaitAfterAnimation", WaitAfterAnimation);
    m("NewProfilePanel", NewProfilePanel);
    m("ForceNewSession", ForceNewSession);
    m("AvoidMenuScene", AvoidMenuScene);
    m("SplashToMenu_LoadingScreen", SplashToMenu_LoadingScreen);
    m("MenuToGame_LoadingScreen", MenuToGame_LoadingScreen);
    m("GameToMenu_LoadingScreen", GameToMenu_LoadingScreen);
    m("SplashToGame_LoadingScreen", SplashToGame_LoadingScreen);
    m("GameToGame_LoadingScreen", GameToGame_LoadingScreen);
    m("MenuToMenuLevels_LoadingScreen", MenuToMenuLevels_LoadingScreen);
    m("MenuLevelsToMenu_LoadingScreen", MenuLevelsToMenu_LoadingScreen);
    m("LevelWonThreshold", LevelWonThreshold);
    m("WinGameBehaviour", WinGameBehaviour);
    m("WinGameBehaviourMenuLevels", WinGameBehaviourMenuLevels);
    m("LoseGameBehaviour", LoseGameBehaviour);
    m("MergeWhenLoseBehaviour", MergeWhenLoseBehaviour);
    m("NextLevelBehaviour", NextLevelBehaviour);
    m("AutoLevelFinished", AutoLevelFinished);
    m("SessionPersists", SessionPersists);
    m("SaveAbortedLevelsOnHistory", SaveAbortedLevelsOnHistory);
    m("BackFromGameDiscardsSession", BackFromGameDiscardsSession);
    m("BackButtonTakesToMenu", BackButtonTakesToMenu);
    m("UseLevelSelector", UseLevelSelector);
    m("UseLevelSelector_Debug", UseLevelSelector_Debug);
    m("UseMenuLevels", UseMenuLevels);
    m("UseMenuLevels_Debug", UseMenuLevels_Debug);
    m("UseMapQuests", UseMapQuests);
    m("PlayButtonTakesToGame", PlayButtonTakesToGame);
    m("ButtonToMap", ButtonToMap);
    m("UnlockTileMode", UnlockTileMode);
    m("UnlockLevelMode", UnlockLevelMode);
    m("xStars", xStars);
    m("EndGame_SceneToLoad", EndGame_SceneToLoad);
    m("EndGame_Behaviour", EndGame_Behaviour);
    m("EndGame_RemoveMapButton", EndGame_RemoveMapButton);
    // The raw flag, not the answer of `Infinite_Levels()`, which also needs `UseMenuLevels` to be
    // off. With both at their default of true, that method returns false.
    m("_infinite_Levels", _infinite_Levels);
    m("Game_VersionCode", Game_VersionCode);
    m("FixDiscrepancy", FixDiscrepancy);
}

}  // namespace corvel
