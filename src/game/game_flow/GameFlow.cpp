/*
 * Supplies Corvel's own steps of the game flow: the name of the game scene, the first start, the
 * upgrade of an old profile and the creation of the links.
 */
#include "game/game_flow/GameFlow.h"

#include "game/currency/CurrencyManager_Template.h"
#include "game/game_flow/GameFlowLinks.h"
#include "game/profile/Profile.h"
#include "game/profile/ProfileMigration.h"

namespace corvel {

std::string GameFlow::gameSceneName() const {
    return WORDGAME_GAMESCENE;
}

void GameFlow::FirstInit() {
    Profile->SetIsWhatsNewShowed(true);
}

void GameFlow::AdaptGame(int version) {
    if (version != rankedProfileVersion) return;
    const auto wallet = CurrencyManager_Template::i();
    // Without a wallet the migration gets an empty dictionary of initial currencies.
    MigrateOldProfile(*Profile, wallet ? wallet->GetInitalCurrency_Dictionary() : SerializedCurrencyDictionary());
    SessionDiscard(false);
}

void GameFlow::OnCreate() {
    GameFlow_Template::OnCreate();
    // Constructing the links installs them, so an object that is not the instance must not make
    // any.
    if (IsInstance()) links = std::make_shared<GameFlowLinks>(*this);
}

}  // namespace corvel
