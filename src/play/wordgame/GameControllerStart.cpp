/*
 * Prepares a level for play through checks for the streak, the bees and the new mode, with the
 * tutorials after them. A check hands control on by calling Report on its parameters, either at
 * once or when a popup or a delay has ended, so the parameters are copied to last through the
 * wait. A path that neither reports nor arranges a later report holds up the level. GameStart then
 * begins play, and ends a level that is already solved.
 */
#include <algorithm>

#include "core/remote_config/RemoteConfigManager.h"
#include "core/remote_config/models/GamePlay_RCSettings.h"
#include "game/currency/CurrencyManager.h"
#include "game/game_flow/ports/StreakPort.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "play/PlayEvents.h"
#include "play/tutorials/TutorialManager.h"
#include "play/wordgame/GameController.h"
#include "play/wordgame/StreakStep.h"
#include "play/wordgame/WordGameEvents.h"
#include "play/wordgame/panel/BeesParticleManager.h"
#include "ui/popups/PopUp.h"

namespace corvel {
namespace {

using Self = GameController;

/// Free bees are seen waiting for this long before they set out.
constexpr float freeBeesSeconds = 1;

/// The bees that the streak has granted, as far as the level can use them.
int FreeBeesOf(const LevelSession& session) {
    int granted = 0;
    for (const RewardData& reward : session.ThisLevelStreak) {
        if (reward.Currency_Key == RewardData::BEES_CURR_KEY) granted += reward.Amount;
    }
    const auto rules = RemoteConfigManager::GamePlaySettings();
    // The smallest limit wins: 5 granted, 3 allowed at the start and 4 words that accept bees give
    // 3. Without rules the result is 0.
    return std::min({granted, rules ? rules->BEES_USED_AT_START : 0, session.AmountOfWordsAceptingBees()});
}

}  // namespace

void GameController::StartMe() {
    const auto session = currentSession();
    if (!session) return;
    FireHiddenLight();
    LaunchLevelChecks(
        {
            {"Streak", Bind(this, &Self::CheckStreakPopUp)},
            {"Bees", Bind(this, &Self::StartingBeesCheck)},
            {"NewGameMode", CheckNewGameModePopUp},
        },
        Bind(&*tutorialManager, &TutorialManager::CheckTutorials));
}

void GameController::FireHiddenLight() {
    GEvent_Data_OnHiddenAdded check;
    check.Description = "Data: check hidden words notification";
    check.FireEvent();
}

void GameController::CheckStreakPopUp(const GCCheckParameters& p) {
    const auto profile = Profile::instance();
    if (!profile || !profile->Progression().Unlock_Streak || currentSession()->StreakChecked) return p.Report(false);

    StreakPort& streak = StreakPort::Current();
    // A changed streak goes straight to the popup. An unchanged one gets it when the port asks for
    // it, and that showing is counted; otherwise the step is paid without a popup.
    if (streak.LastStreak() == streak.CurrentStreak()) {
        if (!streak.HasToShowStreakPopup()) {
            GiveBeesWithoutPopup();
            return p.Report(false);
        }
        streak.IncreaseCompletedStreakPopupCounter();
    }
    afterStreakPopUp_Parameters = p;
    StreakPort::OnPopUpClosed.AddUnique(this, &Self::AfterStreakPopUp);
    PopUp::ShowAdvancedPopUp(PopUp::STREAK_ADV_POPUP);
}

void GameController::GiveBeesWithoutPopup() {
    PayStreakStep();
}

void GameController::AfterStreakPopUp() {
    StreakPort::OnPopUpClosed.Remove(this, &Self::AfterStreakPopUp);
    // The stored parameters are taken out before Report runs, so whatever it sets off finds the
    // field empty, and this report is not sent a second time.
    std::exchange(afterStreakPopUp_Parameters, {}).Report(true);
}

void GameController::StartingBeesCheck(const GCCheckParameters& p) {
    const auto session = currentSession();
    const int freeBees = FreeBeesOf(*session);
    const auto launch = [p, freeBees] { p.Report(StartingBees(false, freeBees)); };

    const auto hive = BeesParticleManager::i();
    // With 3 free bees and 1 already active, 2 are announced and the launch waits a second.
    // Without a hive the count is 0 and the launch comes at once.
    const int unseen = hive ? freeBees - hive->GetAmountOfFreeBeesActive() : 0;
    if (session->StartBeesLaunched || unseen <= 0) return launch();
    GEvent_Controller_FreeBees_Given{.amountOfFreeBees = unseen}.FireEvent();
    After(Seconds(freeBeesSeconds), launch);
}

bool GameController::StartingBees(bool Force, int freeBees) {
    const auto session = currentSession();
    const auto rules = RemoteConfigManager::GamePlaySettings();
    const auto wallet = CurrencyManager::i();
    if (!session || !rules || !wallet) return false;
    const int levelID = session->Parameters().ID;
    if (levelID > 0 && levelID < rules->BEES_NO_BEES_UNTIL_LEVEL) return false;

    const int wanted = std::min(freeBees + wallet->GetCurrency(CurrencyManager::BEES), rules->BEES_USED_AT_START);
    // Bees that were already sent out are not applied or paid for again; the answer then comes
    // from the amounts as they stand now.
    if (session->StartBeesLaunched && !Force) return wanted > 0;

    const int applied = session->StartingBees(wanted);
    // Free bees are used up first. With 2 free, 4 in the wallet and a limit of 5, 5 are wanted; if
    // the session applies 4, the wallet pays 2.
    if (applied > freeBees) {
        wallet->RemoveCurrency_UpdateUIInstant(CurrencyManager::BEES, applied - freeBees);
        GEvent_Currency_AddedCurrency{.Type = CurrencyManager::BEES}.FireEvent();
        GEvent_Controller_HintTaken{.Hint_Type = CurrencyManager::BEES}.FireEvent();
    }
    return applied > 0;
}

void GameController::CheckNewGameModePopUp(const GCCheckParameters& p) {
    const auto profile = Profile::instance();
    if (!profile || profile->IsWordGameModeShowed()) return p.Report(false);
    PopUp::ShowAdvancedPopUp(PopUp::NEW_GAME_MODE_POPUP, WhatsNewPopUpAdvanceConfig([p] { p.Report(true); }));
}

void GameController::GameStart(const GCCheckParameters& p) {
    // The wheel does not wait for the checks, so the level may have been won before them.
    if (isLevelFinished) return;
    BeginPlay(p);
    FinishIfSolved();
}

// A level may have been saved between a rocket's last word and its landing.
void GameController::FinishIfSolved() {
    // A pending landing ends the level by itself. Ending it here would cut the rocket's flight
    // short.
    if (isLevelFinished || lastWordLanding) return;
    const auto session = currentSession();
    if (session && session->WordsRemaining() == 0) LevelFinished();
}

}  // namespace corvel
