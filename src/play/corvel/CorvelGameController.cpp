/*
 * Runs a level of the main mode from its first frame to the end of the win sequence, mostly by
 * firing events that carry the session to the views. Start-up sends the keyboard, the answer row
 * and the pictures their data and then launches the level checks. Winning announces the result,
 * updates the session and opens the win popup. From there each step waits for the one before it to
 * report back: the popup's closing starts a screen fade, and the fade's callback goes to the
 * roulette or straight to Post_LevelFinished.
 */
#include "play/corvel/CorvelGameController.h"

#include "engine/draw/OpacityGroup.h"
#include "game/currency/CurrencyManager_Template.h"
#include "game/game_flow/GameFlowEvents.h"
#include "game/game_flow/level/LevelEndEvents.h"
#include "game/game_flow/ports/AdsPort.h"
#include "game/game_flow/ports/NotificationsPort.h"
#include "game/game_flow/ports/RoulettePort.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "play/PlayEvents.h"
#include "play/corvel/CorvelInGameUIController.h"
#include "play/corvel/CorvelTutorialManager.h"
#include "play/tutorials/TutorialManager.h"
#include "ui/FlowEvents.h"
#include "ui/background/BackgroundCanvas.h"
#include "ui/popups/PopUp.h"
#include "ui/widgets/FadeCanvas.h"

namespace corvel {
namespace {

using Self = CorvelGameController;

constexpr float screenFadeSeconds = 1;

}  // namespace

void CorvelGameController::OnCreate() {
    GameController_Template::OnCreate();
    if (fCanvas) fCanvas->SetAlpha(0);
}

void CorvelGameController::OnEnable() {
    GameController_Template::OnEnable();
    GEvent_KeyBoardKeyClicked::RegisterListener(this, &Self::OnKeyBoardKeyClicked);
    GEvent_PreviewKeyClicked::RegisterListener(this, &Self::OnPreviewKeyClicked);
    GEvent_PopUpWin_Closed::RegisterListener(this, &Self::After_PopUpWinClosed);
    GEvent_PopUpWin_ParticleFinish::RegisterListener(this, &Self::PopUpWin_ParticleFinish_listener);
    GEvent_UseHint::RegisterListener(this, &Self::OnHintUsedListener);
    GEvent_ActivePlayerBlocker::RegisterListener(this, &Self::OnActivePlayerBlocker_Listener);
    GEVent_Not_NotificationClicked::RegisterListener(this, &Self::NotificationClickedListener);
}

// Mirrors OnEnable: each listener registered there is removed here with the same method, so a
// listener added to one list belongs in the other too. The banner is hidden here as well as in
// PlayerBackToMenu, which covers leaving the scene by another way.
void CorvelGameController::OnDisable() {
    GameController_Template::OnDisable();
    GEvent_KeyBoardKeyClicked::UnregisterListener(this, &Self::OnKeyBoardKeyClicked);
    GEvent_PreviewKeyClicked::UnregisterListener(this, &Self::OnPreviewKeyClicked);
    GEvent_PopUpWin_Closed::UnregisterListener(this, &Self::After_PopUpWinClosed);
    GEvent_PopUpWin_ParticleFinish::UnregisterListener(this, &Self::PopUpWin_ParticleFinish_listener);
    GEvent_UseHint::UnregisterListener(this, &Self::OnHintUsedListener);
    GEvent_ActivePlayerBlocker::UnregisterListener(this, &Self::OnActivePlayerBlocker_Listener);
    GEVent_Not_NotificationClicked::UnregisterListener(this, &Self::NotificationClickedListener);
    AdsPort::Current().Banner_Hide();
    BannerCloserCor.Stop();
}

void CorvelGameController::OnFirstFrame() {
    GameController_Template::OnFirstFrame();
    AdsPort::Current().SetIntCheckScene("GAMEPLAY", true, false);
    Initialize_GC_Satellites();
    // Initialize is handed to the waiting task as its callback, not called here, so the board is
    // not built directly in the first frame.
    Start(_waitLoadingScreen(Bind(this, &Self::Initialize)));
}

void CorvelGameController::Initialize() {
    const auto session = currentSession();
    if (!session) return;
    InitializeKeyBoard();
    InitializePreview();
    InitiazlieTwoImagesPanel();
    // The three board events are fired before the checks are launched, so the views have been sent
    // their session before CheckTutorials, passed along here, can be called.
    LaunchLevelChecks({}, Bind(&*tutorialManager, &TutorialManager::CheckTutorials));
}

void CorvelGameController::InitializeKeyBoard() {
    GEvent_InitializeKeyBoard build{.session = currentSession()};
    build.Description = "GameController: Initialize KeyBoard";
    build.FireEvent();
}

void CorvelGameController::InitializePreview() const {
    // The delegate lets the views obtain the tile for a key without knowing the controller.
    GEvent_InitializePreview build{
        .session = currentSession(),
        .Get_SpriteDelegate = GetSpriteFromDictionary,
        .EmptyPreviewSprite = PreviewEmptySprite,
    };
    build.Description = "GameController: Initialize Preview";
    build.FireEvent();
}

void CorvelGameController::InitiazlieTwoImagesPanel() {
    const auto session = currentSession();
    if (!session) return;
    const LevelParameters& level = session->Parameters();
    GEvent_ImageTwoImagesPanelInitialize build{.Image1Key = level.Image1, .Image2Key = level.Image2};
    build.Description = "GameController: Initialize TwoImagesPanel";
    build.FireEvent();
}

void CorvelGameController::GameStart(const GCCheckParameters& p) {
    BeginPlay(p);
    // The level may have been saved between its last key and the verdict.
    CheckIfFull();
}

void CorvelGameController::PlayerBackToMenu() {
    AdsPort::Current().Banner_Hide();
    GameController_Template::PlayerBackToMenu();
}

void CorvelGameController::OpenSettingsPanel() {
    if (auto* headsUp = Scenes::Find<CorvelInGameUIController>()) headsUp->ShowSettings();
}

// Order matters here: the winning event and the score come before the base's own LevelFinished,
// and the popup comes last. The guard sends a repeated call to the base alone, so the score is not
// added twice.
void CorvelGameController::LevelFinished() {
    const auto session = currentSession();
    // The base warns of a second call.
    if (isLevelFinished || !session) return GameController_Template::LevelFinished();

    GEvent_PlayerWon{.session = session}.FireEvent();
    if (const auto tutorials = CorvelTutorialManager::i()) tutorials->NoMoreTutorialsThisLevel = true;
    if (const auto wallet = CurrencyManager_Template::i()) {
        // The reward is added to what the session already holds, so 40 gained and a cost entry of
        // 10 leave 50. It is done before the base method runs, so that the session already has the
        // new total by then.
        session->SetPowerGained(session->PowerGained() + wallet->GetCost("PlayerWon_Score"));
    }
    GameController_Template::LevelFinished();

    // The blocker is on only while the win is announced and the popup requested; ShowWinPopUp
    // switches it off again, since the player has to be able to use the popup.
    PlayerBlocker->SetActive(true);
    AnnounceLevelFinished();
    // The fade is started as a task, and the popup is requested without waiting for it to end.
    Start(FadeCanvasGroup());
    ShowWinPopUp();
}

Task CorvelGameController::FadeCanvasGroup() const {
    return FadeAway(canvasGroup);
}

void CorvelGameController::ShowWinPopUp() const {
    PopUp::ShowAdvancedPopUp(PopUp::WIN_ADV_POPUP);
    PlayerBlocker->SetActive(false);
}

void CorvelGameController::After_PopUpWinClosed(GEvent_PopUpWin_Closed& /*event*/) {
    if (bgCanvas) bgCanvas->ChangeBG();
    // The flow continues only from the fade's callback. The roulette comes up only if a new rank
    // was reached and it is unlocked; otherwise the level is wrapped up at once.
    fCanvas->FadeTo(1, 0, screenFadeSeconds, Bind(this, [this] {
                        if (isNewRank && IsRouletteUnlocked()) return CheckRoulette();
                        Post_LevelFinished();
                    }));
}

void CorvelGameController::CheckRoulette() {
    // With the roulette locked nothing would open, and so no closing event would carry the flow
    // on; it therefore moves on directly.
    if (!IsRouletteUnlocked()) return Post_LevelFinished();
    AdsPort::Current().SetIntCheckScene("ROULETTE", false, false);
    // Listening starts before the roulette is opened, so its closing cannot be missed however soon
    // it comes.
    GEvent_PopUpRoulette_Closed::RegisterListener(this, &Self::After_Roulette_PopUp_Closed);
    RoulettePort::Current().OpenAfterLevel();
}

void CorvelGameController::After_Roulette_PopUp_Closed(GEvent_PopUpRoulette_Closed& /*event*/) {
    // The listener serves one opening only, as CheckRoulette registers it afresh each time. Left
    // in place, it would let a roulette closed at another moment end the level.
    GEvent_PopUpRoulette_Closed::UnregisterListener(this, &Self::After_Roulette_PopUp_Closed);
    Post_LevelFinished();
}

void CorvelGameController::After_PopUpLevelUpClosed(GEvent_PopUpLevelUp_Closed& /*event*/) {
    GEvent_PopUpLevelUp_Closed::UnregisterListener(this, &Self::After_PopUpLevelUpClosed);
    // With the roulette unlocked this does no more than unregister, because
    // After_Roulette_PopUp_Closed makes the same call and the level should be wrapped up once.
    if (!IsRouletteUnlocked()) Post_LevelFinished();
}

}  // namespace corvel
