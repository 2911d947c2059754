/*
 * Plays the end-of-level payout for hidden words. The finish event starts a coroutine that
 * launches single coins one after another, and a callback counts them as they land until the last
 * one fires the finished event. The two coin counters are shared by coroutine and callback, so
 * they describe one payout at a time. When there is nothing to fly, the finished event goes out at
 * once.
 */
#include "play/wordgame/hidden_words/NewHiddenInGameButtonController.h"

#include "engine/text/Text.h"
#include "game/currency/CurrencyUI.h"
#include "play/PlayEvents.h"
#include "play/wordgame/WordGameEvents.h"
#include "ui/particles/ParticleManager.h"

namespace corvel {
namespace {

using Self = NewHiddenInGameButtonController;

/// The share of its flight at which a coin sounds.
constexpr float landingShare = 0.99F;

void ReportFinished() {
    GEvent_Game_Hiddens_FinishAnimation_Finished finished;
    finished.Description = "New Hiddens: Animation Finished";
    finished.FireEvent();
}

}  // namespace

void NewHiddenInGameButtonController::UpdateText(int amount) const {
    // Zero or less hides the whole badge, not just the number.
    myText->GetNode().Parent()->SetActive(amount > 0);
    myText->SetText(std::to_string(std::max(amount, 0)));
}

void NewHiddenInGameButtonController::OnStartTutorialListener(GEvent_StartTutorial& /*event*/) {
    GetNode().SetActive(false);
}

void NewHiddenInGameButtonController::FinishAnimation_listener(GEvent_Game_Hiddens_FinishAnimation& info) {
    if (info.amount <= 0 || !ParticleManager::i() || !AnimationTarget) return ReportFinished();
    Start(PayOut(info.amount));
}

void NewHiddenInGameButtonController::OnEnable() {
    GEvent_StartTutorial::RegisterListener(this, &Self::OnStartTutorialListener);
    GEvent_Game_Hiddens_FinishAnimation::RegisterListener(this, &Self::FinishAnimation_listener);
}

void NewHiddenInGameButtonController::OnDisable() {
    GEvent_StartTutorial::UnregisterListener(this, &Self::OnStartTutorialListener);
    GEvent_Game_Hiddens_FinishAnimation::UnregisterListener(this, &Self::FinishAnimation_listener);
}

Task NewHiddenInGameButtonController::PayOut(int coins) {
    // Reset on every run, because the callback recognises the first and the last coin by these
    // counts.
    coinsArrived = 0;
    coinsDue = coins;
    co_await Seconds(InitialWait);
    for (int coin = 0; coin < coins; ++coin) {
        // Five coins over a duration of 1 leave 0.2 seconds apart, the last one 0.8 seconds after
        // the first.
        if (coin > 0) co_await Seconds(AnimTotalOffsetDuration / static_cast<float>(coins));
        ParticleManager::i()->AnimateCoins(GetNode().WorldPosition(), AnimationTarget->WorldPosition(), 1, "singlecoin",
                                           nullptr, Bind(this, &Self::OnCoinArrived),
                                           ParticleManager::AnimateCoinsSoundMode::Auto, landingShare);
    }
}

void NewHiddenInGameButtonController::OnCoinArrived() {
    ++coinsArrived;
    // The counter starts to roll with the first landing, not with the launch.
    if (coinsArrived == 1 && moneyCur) moneyCur->UpdateAndAnimate(AnimTotalOffsetDuration);
    if (coinsArrived == coinsDue) ReportFinished();
}

}  // namespace corvel
