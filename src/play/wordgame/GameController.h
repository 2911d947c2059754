#pragma once

#include "game/game_flow/level/GameController_Template.h"

namespace corvel {

class BackgroundCanvas;
class OpacityGroup;
class TutorialManager;
struct GEvent_Data_OnLetterStatusChanged;
struct GEvent_Data_WordIsCorrect;
struct GEvent_Game_Hiddens_FinishAnimation_Finished;
struct GEvent_Letter_OnUp;
struct GEvent_PopUpLevelUp_Closed;
struct GEvent_PopUpRoulette_Closed;
struct GEvent_PopUpWin_Closed;
struct GEvent_UseHint;

/// Runs a level of the word mode. The rules are the session's: this hands it the player's words and hints, and takes
/// the level from its opening checks to what follows the win. All its waits end with it.
class GameController : public GameController_Template<GameController> {
public:
    /// The seconds for which the list of levels is shown after a new rank.
    static constexpr float TIME_TO_CONTINUE = 3;

    Ref<TutorialManager> tutorialManager;
    Ref<BackgroundCanvas> bgCanvas;
    /// The board, which fades when the level is won.
    Ref<OpacityGroup> canvasGroup;

    // The start of a level (GameControllerStart.cpp).

    void StartMe();
    static void FireHiddenLight();

    void CheckStreakPopUp(const GCCheckParameters& p);
    static void GiveBeesWithoutPopup();
    void AfterStreakPopUp();
    void StartingBeesCheck(const GCCheckParameters& p);
    /// Sends out the free bees, and the player's own for the words beyond those. Answers whether the level has any.
    static bool StartingBees(bool Force, int freeBees);
    static void CheckNewGameModePopUp(const GCCheckParameters& p);
    /// Runs twice: as the last check, and after the list.
    void GameStart(const GCCheckParameters& p) override;

    // Play.

    void Letter_OnUp_Listener(GEvent_Letter_OnUp& info);
    void Data_OnWordCorrect_Listener(GEvent_Data_WordIsCorrect& info);
    void Check_Chest_Win(const GEvent_Data_WordIsCorrect& info);
    void FireMotivationalWords(bool isLastWord, bool hasChest, bool isMainWord);
    void OnHintUsedListener(GEvent_UseHint& data);
    void LetterStatusChanged_listener(GEvent_Data_OnLetterStatusChanged& info);

    // Its end, in order (GameControllerEnd.cpp).

    void LevelFinished() override;
    void FireHiddenCoinAnimation(int AmountOfCoins);
    void AfterAnimationCoins(GEvent_Game_Hiddens_FinishAnimation_Finished& info);
    void _AfterAnimationCoins();
    void After_PopUpWinClosed(GEvent_PopUpWin_Closed& event);
    void CheckRoulette();
    void After_Roulette_PopUp_Closed(GEvent_PopUpRoulette_Closed& event);
    /// Nothing registers it: this mode has no level-up popup.
    void After_PopUpLevelUpClosed(GEvent_PopUpLevelUp_Closed& event);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void FinishIfSolved();
    Task FadeCanvasGroup() const;
    static Task _waitForNoBeesChestOpened(Action action);
    /// Answers whether this rank shows the list of levels, whose closing then takes the route.
    bool ShowLevelsMenuIfDue();

    GCCheckParameters afterStreakPopUp_Parameters;
    /// Runs while a rocket's letters are on their way to the level's last word.
    TaskHandle lastWordLanding;
};

}  // namespace corvel
