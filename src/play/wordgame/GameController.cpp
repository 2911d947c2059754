/*
 * Turns the player's input into session calls, and session events into praise, coins and the end
 * of the level. The letters of a released drag go to the session as a word; a correct word comes
 * back as an event, which for the last word leads to LevelFinished, at once or after a rocket's
 * flight. Listening begins on enabling, while the opening checks wait for the first frame and the
 * loading screen.
 */
#include "play/wordgame/GameController.h"

#include "core/accents/AccentsDictionary.h"
#include "game/currency/CurrencyManager.h"
#include "game/game_flow/level/LevelEndEvents.h"
#include "game/game_flow/ports/AdsPort.h"
#include "game/game_flow/ports/NotificationsPort.h"
#include "game/game_flow/ports/RoulettePort.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "game/session/SessionEvents.h"
#include "play/PlayEvents.h"
#include "play/wordgame/WordGameEvents.h"
#include "play/wordgame/panel/UILetter.h"
#include "play/wordgame/wheel/SingleLetter.h"
#include "ui/FlowEvents.h"
#include "ui/widgets/FadeCanvas.h"

namespace corvel {
namespace {

using Self = GameController;

constexpr float praiseDelay = 0.5F;

}  // namespace

void GameController::OnCreate() {
    GameController_Template::OnCreate();
    if (fCanvas) fCanvas->SetAlpha(0);
}

void GameController::OnEnable() {
    GameController_Template::OnEnable();
    GEvent_Letter_OnUp::RegisterListener(this, &Self::Letter_OnUp_Listener);
    GEvent_Data_WordIsCorrect::RegisterListener(this, &Self::Data_OnWordCorrect_Listener);
    GEvent_Data_OnLetterStatusChanged::RegisterListener(this, &Self::LetterStatusChanged_listener);
    GEVent_Not_NotificationClicked::RegisterListener(this, &Self::NotificationClickedListener);
    GEvent_PopUpWin_ParticleFinish::RegisterListener(this, &Self::PopUpWin_ParticleFinish_listener);
    GEvent_ActivePlayerBlocker::RegisterListener(this, &Self::OnActivePlayerBlocker_Listener);
    GEvent_UseHint::RegisterListener(this, &Self::OnHintUsedListener);
}

void GameController::OnFirstFrame() {
    GameController_Template::OnFirstFrame();
    AdsPort::Current().SetIntCheckScene("GAMEPLAY", true, false);
    // The satellites are initialised before the wait for StartMe begins, so they have had their
    // call when the opening checks run.
    Initialize_GC_Satellites();
    Start(_waitLoadingScreen(Bind(this, &Self::StartMe)));
}

void GameController::OnDisable() {
    GameController_Template::OnDisable();
    GEvent_Letter_OnUp::UnregisterListener(this, &Self::Letter_OnUp_Listener);
    GEvent_Data_WordIsCorrect::UnregisterListener(this, &Self::Data_OnWordCorrect_Listener);
    GEvent_Data_OnLetterStatusChanged::UnregisterListener(this, &Self::LetterStatusChanged_listener);
    GEVent_Not_NotificationClicked::UnregisterListener(this, &Self::NotificationClickedListener);
    GEvent_PopUpWin_ParticleFinish::UnregisterListener(this, &Self::PopUpWin_ParticleFinish_listener);
    GEvent_ActivePlayerBlocker::UnregisterListener(this, &Self::OnActivePlayerBlocker_Listener);
    GEvent_UseHint::UnregisterListener(this, &Self::OnHintUsedListener);
    // These three are registered along the end sequence, not in OnEnable. Removing them here
    // covers a level that goes away between two of those steps, when an event could still call a
    // controller that has been disabled.
    GEvent_Game_Hiddens_FinishAnimation_Finished::UnregisterListener(this, &Self::AfterAnimationCoins);
    GEvent_PopUpWin_Closed::UnregisterListener(this, &Self::After_PopUpWinClosed);
    GEvent_PopUpRoulette_Closed::UnregisterListener(this, &Self::After_Roulette_PopUp_Closed);
    BannerCloserCor.Stop();
}

void GameController::Letter_OnUp_Listener(GEvent_Letter_OnUp& info) {
    // A rocket may win in mid-drag, and the blank session that follows would take the level's words for hidden ones.
    if (isLevelFinished) return;
    const auto session = currentSession();
    const auto profile = Profile::instance();
    if (session && profile) session->CheckWord(SingleLetter::WordOf(info.clickedLetters), *profile);
}

void GameController::Data_OnWordCorrect_Listener(GEvent_Data_WordIsCorrect& info) {
    // A negative Rocket_Delay is what brings praise; a word with a delay of 0 or more goes
    // without.
    if (info.Rocket_Delay < 0) {
        const std::string word = AccentsDictionary::GetWordWithoutAccents(info.correctWord.FullWord());
        FireMotivationalWords(info.isLastWord, info.session->hasChest, word == info.session->MainWord);
    }
    if (info.Max_Rocket_Delay <= 0) return Check_Chest_Win(info);
    // With Max_Rocket_Delay at 2 the wait is three times ROCKET_DELAY; at 0 or less the win has
    // already been judged above. The event is captured by value, as the reference may be gone when
    // the wait ends. The handle is kept so that FinishIfSolved can see a landing that is still
    // pending.
    const float landing = UILetter::ROCKET_DELAY * static_cast<float>(info.Max_Rocket_Delay + 1);
    lastWordLanding = After(Seconds(landing), [this, info] { Check_Chest_Win(info); });
}

void GameController::Check_Chest_Win(const GEvent_Data_WordIsCorrect& info) {
    if (info.isLastWord) LevelFinished();
}

void GameController::FireMotivationalWords(bool isLastWord, bool hasChest, bool isMainWord) {
    After(Seconds(praiseDelay), [=] {
        GEvent_Game_ShowMotivationalWord praise{
            .isLastWord = isLastWord, .hasChest = hasChest, .isMainWord = isMainWord};
        praise.Description = "GE: Mostramos palabra motivacional";
        praise.FireEvent();
    });
}

void GameController::OnHintUsedListener(GEvent_UseHint& data) {
    const auto session = currentSession();
    // Without a session or a letter to give, no hint is given. The callback still runs, with
    // false, so the caller learns of the refusal.
    const bool canGive = session && !session->GiveHiddenLetter(1).empty();
    if (canGive) session->GiveHint(CurrencyManager::HINT);
    Call(data.callback, canGive);
}

// The cell shows the coin's flight.
void GameController::LetterStatusChanged_listener(GEvent_Data_OnLetterStatusChanged& info) {
    const LetterState now = info.data.State();
    // What pays is the step out of Coin into Hinted or Found. Coin to Hinted adds one coin; a
    // later Hinted to Found adds nothing, because the last state is no longer Coin.
    if (info.lastState != LetterState::Coin || (now != LetterState::Hinted && now != LetterState::Found)) return;
    if (const auto wallet = CurrencyManager::i()) {
        wallet->AddCurrency_UpdateUIAnimate(CurrencyManager::MONEY, 1, {.Particles_Sound = "singlecoin"});
    }
}

}  // namespace corvel
