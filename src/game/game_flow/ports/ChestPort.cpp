/*
 * Pays the rewards when the options ask for it, and reports the chest closed either way.
 */
#include "game/game_flow/ports/ChestPort.h"

namespace corvel {

void ChestPort::SetChest_Normal(const std::vector<RewardData>& rewards, const ChestOptions& options) {
    if (options.GiveCurrencyToPlayer) RewardData::GiveRewardsToPlayer(rewards, true);
    GEvent_ChestPopUp_Closed().FireEvent();
}

}  // namespace corvel
