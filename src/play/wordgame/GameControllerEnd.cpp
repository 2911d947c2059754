/*
 * Takes a won level from its last word to Post_LevelFinished as a chain of callbacks: coins for
 * hidden words, the win popup, a screen fade and, on a new rank, the roulette or the list of
 * levels. A step that waits for an event registers its listener before it sets off what will
 * answer. The handler unregisters itself first, so one win passes through the chain once. The
 * hidden words, isNewRank and the remote settings decide which steps are left out.
 */
#include "core/remote_config/RemoteConfigManager.h"
#include "core/remote_config/models/GamePlay_RCSettings.h"
#include "game/game_flow/GameFlowEvents.h"
#include "game/game_flow/level/LevelEndEvents.h"
#include "game/game_flow/ports/AdsPort.h"
#include "game/game_flow/ports/RoulettePort.h"
#include "game/profile/Profile.h"
#include "play/wordgame/GameController.h"
#include "play/wordgame/WordGameEvents.h"
#include "play/wordgame/hidden_words/NewHiddenInGameButtonController.h"
#include "ui/background/BackgroundCanvas.h"
#include "ui/popups/PopUp.h"
#include "ui/widgets/FadeCanvas.h"

namespace corvel {
namespace {

using Self = GameController;

/// The full board is left in sight for a moment.
constexpr float boardRestSeconds = 1;
constexpr float winPopUpDelay = 0.7F;
constexpr float screenFadeSeconds = 1;

}  // namespace

void GameController::LevelFinished() {
    // The base warns of a second call.
    if (isLevelFinished) return GameController_Template::LevelFinished();

    AdsPort::Current().SetIntCheckScene("GAMEPLAY", false, false);
    AdsPort::Current().Banner_Hide();
    // Ending the session pays for them and forgets them.
    const auto profile = Profile::instance();
    const int hiddenWords = profile ? static_cast<int>(profile->HiddenSet.size()) : 0;
    GameController_Template::LevelFinished();

    // The payout starts a frame later, so the blocker is up and the finish announced before it.
    // The board's fade runs beside the chain and nothing waits for it: with no hidden words the
    // popup is ordered after about 0.7 seconds, while the board starts to fade after 1.
    FireHiddenCoinAnimation(hiddenWords);
    PlayerBlocker->SetActive(true);
    Start(FadeCanvasGroup());
    AnnounceLevelFinished();
}

Task GameController::FadeCanvasGroup() const {
    co_await Seconds(boardRestSeconds);
    co_await FadeAway(canvasGroup);
}

void GameController::FireHiddenCoinAnimation(int AmountOfCoins) {
    Start(_waitForNoBeesChestOpened([this, AmountOfCoins] {
        // A button that a tutorial has hidden would never answer.
        if (AmountOfCoins <= 0 || !Scenes::Find<NewHiddenInGameButtonController>()) return _AfterAnimationCoins();
        // Registered before the event is fired, so that an answer given within FireEvent is not
        // lost.
        GEvent_Game_Hiddens_FinishAnimation_Finished::RegisterListener(this, &Self::AfterAnimationCoins);
        GEvent_Game_Hiddens_FinishAnimation payout{.amount = AmountOfCoins};
        payout.Description = "GC: Ordering Hidden Coin Animation Now..";
        payout.FireEvent();
    }));
}

// The action is held by value, since the lambda passed in is a temporary that would be gone by the
// next frame.
Task GameController::_waitForNoBeesChestOpened(Action action) {
    co_await NextFrame();
    Call(action);
}

void GameController::AfterAnimationCoins(GEvent_Game_Hiddens_FinishAnimation_Finished& /*info*/) {
    GEvent_Game_Hiddens_FinishAnimation_Finished::UnregisterListener(this, &Self::AfterAnimationCoins);
    _AfterAnimationCoins();
}

void GameController::_AfterAnimationCoins() {
    GEvent_PopUpWin_Closed::RegisterListener(this, &Self::After_PopUpWinClosed);
    After(Seconds(winPopUpDelay), [] { PopUp::ShowAdvancedPopUp(PopUp::WIN_ADV_POPUP); });
}

void GameController::After_PopUpWinClosed(GEvent_PopUpWin_Closed& /*event*/) {
    GEvent_PopUpWin_Closed::UnregisterListener(this, &Self::After_PopUpWinClosed);
    if (bgCanvas) bgCanvas->ChangeBG();
    const auto goOn = Bind(this, [this] { isNewRank ? CheckRoulette() : Post_LevelFinished(); });
    fCanvas->FadeTo(1, 0, screenFadeSeconds, goOn);
}

// One of three ways goes on: the roulette's closing event, the list's callback or the direct call.
// Calling Post_LevelFinished beside either of the first two would move on while that screen is
// still open.
void GameController::CheckRoulette() {
    if (IsRouletteUnlocked()) {
        GEvent_PopUpRoulette_Closed::RegisterListener(this, &Self::After_Roulette_PopUp_Closed);
        AdsPort::Current().SetIntCheckScene("ROULETTE", false, false);
        RoulettePort::Current().OpenAfterLevel();
    } else if (!ShowLevelsMenuIfDue()) {
        Post_LevelFinished();
    }
}

void GameController::After_Roulette_PopUp_Closed(GEvent_PopUpRoulette_Closed& /*event*/) {
    GEvent_PopUpRoulette_Closed::UnregisterListener(this, &Self::After_Roulette_PopUp_Closed);
    if (ShowLevelsMenuIfDue()) return;
    AdsPort::Current().SetIntCheckScene("GAMEPLAY", true, false);
    Post_LevelFinished();
}

void GameController::After_PopUpLevelUpClosed(GEvent_PopUpLevelUp_Closed& /*event*/) {
    if (!IsRouletteUnlocked()) Post_LevelFinished();
}

bool GameController::ShowLevelsMenuIfDue() {
    const auto rules = RemoteConfigManager::GamePlaySettings();
    const auto profile = Profile::instance();
    const int every = rules ? rules->NUM_TILES_TO_SHOW_LEVELS_MENU : 0;
    // A value of 0, or missing rules, turns the list off and also keeps the remainder from
    // dividing by zero. With a value of 10, rank 20 shows the list and rank 21 does not.
    if (every <= 0 || !profile || profile->CurrentRank() % every != 0) return false;
    const LevelsMenuPopUpAdvanceConfig options(false, TIME_TO_CONTINUE, Bind(this, &Self::Post_LevelFinished));
    PopUp::ShowAdvancedPopUp(PopUp::LEVELS_MENU_ADV_POPUP, options);
    return true;
}

}  // namespace corvel
