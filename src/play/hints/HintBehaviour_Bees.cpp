/*
 * Keeps the bee count on display and decides whether bees count as unlocked. The number is read
 * from the wallet on enabling and after each bee that is fired, and it can also be pushed in
 * through `UpdateUI`.
 */
#include "play/hints/HintBehaviour_Bees.h"

#include "core/remote_config/RemoteConfigManager.h"
#include "engine/text/Text.h"
#include "game/currency/CurrencyManager.h"
#include "game/game_flow/level/InGameUIController_Template.h"
#include "game/profile/Profile.h"
#include "play/PlayEvents.h"

namespace corvel {

bool HintBehaviour_Bees::isUnlocked() {
    const auto profile = Profile::instance();
    // A reference, so that `UnlockIfOwned` writes into the profile's own progression.
    bool& found = profile->Progression().Bees_Found;
    // Below the configured rank, owning bees unlocks nothing, though a flag set earlier still
    // counts.
    if (profile->CurrentRank() < RemoteConfigManager::GamePlaySettings()->BEES_NO_BEES_UNTIL_LEVEL) return found;
    return UnlockIfOwned(found, CurrencyManager::BEES);
}

void HintBehaviour_Bees::DoHintAction(const std::string& /*Type*/, Callback callback) {
    InGameUIController_Template::OpenShop();
    // Opening the shop gives no hint, so the callback is told false.
    Call(callback, false);
}

void HintBehaviour_Bees::UpdateUI(int amount) {
    CurrentHintAmount = amount;
    if (HintAmount_text) HintAmount_text->SetText(std::to_string(amount));
}

void HintBehaviour_Bees::ShowBalance() {
    // With no wallet available, the last amount stays on display.
    if (const auto wallet = CurrencyManager::i()) UpdateUI(wallet->GetCurrency(CurrencyManager::BEES));
}

void HintBehaviour_Bees::OnEnable() {
    GEvent_UI_BeeFired::RegisterListener(this, &HintBehaviour_Bees::OnBeeFired);
    ShowBalance();
}

void HintBehaviour_Bees::OnDisable() {
    GEvent_UI_BeeFired::UnregisterListener(this, &HintBehaviour_Bees::OnBeeFired);
}

}  // namespace corvel
