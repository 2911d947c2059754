/*
 * Pays coins for finished sessions, completed hidden sets and the first share, all through one
 * helper that hands them to the currency manager. Merging a session fires its event first, then
 * adds the value of the hidden words, pays the total and checks for feature unlocks.
 */
#include <utility>

#include "core/remote_config/RemoteConfigManager.h"
#include "core/util/Trace.h"
#include "game/currency/CurrencyManager.h"
#include "game/game_flow/GameFlowEvents.h"
#include "game/profile/FeatureUnlocks.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "platform/Rounding.h"

namespace corvel {
namespace {

constexpr int firstShareReward = 50;

/// The counter rolls up. Given a point, coins fly to it from there.
void PayCoins(int amount, std::optional<Vec2> from = {}) {
    const auto wallet = CurrencyManager::i();
    // Without a wallet the amount is logged and not paid, and callers are not told.
    if (!wallet) return Trace::LogErrorFormat("There is no wallet to pay {0} coins into", amount);
    wallet->AddCurrency_UpdateUIAnimate(CurrencyManager::MONEY, amount,
                                        {.AnimateParticles = from.has_value(),
                                         .Particles_StartPoint = from,
                                         .Particles_Sound = "singlecoin",
                                         .AnimateCurrencyUI = true});
}

}  // namespace

void Profile_Template::MergeSessionResults(LevelSession& session,
                                           std::optional<Vec2> /*WinButton_Reference_Position*/) {
    // `shared_from_this` requires that a shared pointer already owns both the session and the
    // profile.
    GEvent_MergeSessionResults merging{.levelSession = session.shared_from_this(), .profile = shared_from_this()};
    merging.Description = "GE: Merging SessionResults";
    merging.FireEvent();
}

void Profile::MergeSessionResults(LevelSession& session, std::optional<Vec2> WinButton_Reference_Position) {
    Profile_Template::MergeSessionResults(session, WinButton_Reference_Position);

    const auto rules = RemoteConfigManager::GamePlaySettings();
    const double forHiddenWords =
        rules ? static_cast<double>(HiddenSet.size()) * rules->HIDDEN_REWARD_COINS_PER_WORD : 0;
    // The total is written back so that the session reports what is paid. With 20 coins gained and
    // 3 words at 2.4 each, 27.2 becomes 27.
    session.SetCoinsGained(RoundToInt(session.CoinsGained() + forHiddenWords));
    // Emptied once their value is counted, so the next session does not pay for the same words
    // again.
    ClearHidden();
    PayCoins(session.CoinsGained(), WinButton_Reference_Position);

    FeatureUnlocks::Current().CheckUnlocks(currentRank);
    Trace::Log("GF: Sesión Mergeada con Exito...");
}

void Profile::FinishHidden() {
    if (!IsHiddenCompleted()) return;
    // Clearing before paying means that a further call finds the set incomplete and returns.
    ClearHidden();
    PayCoins(HiddenReward());
    GEvent_Data_OnHiddenFinished finished{.RewardAmount = HiddenReward()};
    finished.Description = "Data: Hidden Cleared and Finished";
    finished.FireEvent();
}

void Profile::Shared(bool DoAnimate, Vec2 ClickPosition) {
    // `exchange` sets the flag and returns its former value, so only a call that finds it false
    // goes on to pay.
    if (std::exchange(firstTimeShare, true)) return;
    PayCoins(firstShareReward, DoAnimate ? std::optional(ClickPosition) : std::nullopt);
}

}  // namespace corvel
