/*
 * Collects the current streak step's rewards, pays out all but the bees, and announces the bees in
 * an event for the running level to use.
 */
#include "play/wordgame/StreakStep.h"

#include <algorithm>

#include "core/remote_config/RemoteConfigManager.h"
#include "game/game_flow/level/LevelController.h"
#include "game/game_flow/ports/StreakPort.h"
#include "game/session/LevelSession.h"
#include "play/wordgame/WordGameEvents.h"

namespace corvel {

void PayStreakStep() {
    const auto isBees = [](const RewardData& reward) { return reward.Currency_Key == RewardData::BEES_CURR_KEY; };
    std::vector<RewardData> rewards = StreakPort::Current().GiveCurrentStreak(true);
    const auto firstBees = std::ranges::find_if(rewards, isBees);
    const int bees = firstBees != rewards.end() ? firstBees->Amount : 0;
    // Done after the amount is read, since erasing invalidates firstBees, and before the payout,
    // which would otherwise credit the bees as well.
    std::erase_if(rewards, isBees);
    RewardData::GiveRewardsToPlayer(rewards, false);

    const auto session = LevelController::currentSession();
    // The other rewards are already paid here, so a missing session affects the bees alone.
    if (bees <= 0 || !session) return;
    const int allowed = RemoteConfigManager::GamePlaySettings()->BEES_USED_AT_START;
    // The smallest limit wins: 5 bees with 3 allowed and 4 words accepting them give 3.
    GEvent_Controller_FreeBees_Given{.amountOfFreeBees =
                                         std::min({bees, allowed, session->AmountOfWordsAceptingBees()})}
        .FireEvent();
}

}  // namespace corvel
