/*
 * Unlocks features as ranks are reached, pays their free items and tells listeners about it. Each
 * entry of the UnlockIds catalogue decides for itself whether it is due and sets its own profile
 * flag; Check adds the payment and the event around that, while UnlockWithoutItems leaves both
 * out. The catch-up for older profiles goes through Check as well, except on the random level,
 * where it writes the flags directly.
 */
#include "progression/unlocks/ProgressionManager.h"

#include "core/remote_config/RemoteConfigManager.h"
#include "game/currency/CurrencyManager.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "progression/unlocks/UnlockIds.h"

namespace corvel {
namespace {

// Without a wallet the payment is dropped silently, although the unlock itself stands.
void Give(const std::string& currency, int amount) {
    if (const auto wallet = CurrencyManager::i()) wallet->AddCurrency_UpdateUIInstant(currency, amount);
}

}  // namespace

std::vector<UnlockPtr> ProgressionManager::Check(int levelID) {
    std::vector<UnlockPtr> made;
    if (levelID <= 0) return made;

    // Rebuilt on each check because the catalogue's content depends on the present profile and
    // language.
    UnlockIds::RegenerateUnlocks();
    LastUnlocked = nullptr;
    for (const UnlockPtr& unlock : UnlockIds::Unlocks()) {
        if (!unlock->Check(levelID)) continue;
        made.push_back(unlock);
        LastUnlocked = unlock;
        if (unlock->HasFreeItems()) Give(unlock->FreeItemsCurrencyType(), unlock->AmountOfFreeItems());

        GEvent_Progression_Unlock event{.Unlock = unlock};
        event.Description = "Progresion: Unlocked: " + unlock->Unlock_Alias;
        event.FireEvent();
    }
    return made;
}

UnlockPtr ProgressionManager::GetNextUnlock() {
    for (const UnlockPtr& unlock : UnlockIds::Unlocks()) {
        if (!unlock->IsUnlocked()) return unlock;
    }
    return nullptr;
}

bool ProgressionManager::IsRouletteUnlocked() {
    const ProgresionProfile* flags = UnlockIds::Prog();
    return flags && flags->Unlock_Roulette;
}

void ProgressionManager::UnlockWithoutItems(int rank) {
    for (const UnlockPtr& unlock : UnlockIds::Unlocks()) unlock->Check(rank);
}

void ProgressionManager::FixProgression_UpdateFrom10OrLower() {
    const auto profile = Profile::instance();
    if (!profile) return;
    const auto session = GameFlow_Template::i()->CurrentSession;
    // The condition groups as "no session, or a new one": then the profile's next level counts,
    // otherwise the level being played.
    const int id = !session || session->NewSession ? profile->GetNextLevel_ID(false) : session->Parameters().ID;
    const auto settings = RemoteConfigManager::ProgressionSettings();
    ProgresionProfile& flags = profile->Progression();

    if (id == Profile::randomLevel) {
        flags.Bees_Found = flags.Starter_Kit_Gotten = true;
        flags.Unlock_Hint_Bullseye = flags.Unlock_Hint_Rocket = flags.Unlock_Roulette = true;
        Give(CurrencyManager::BULLSEYE, settings->PROGLVL_HINT_BULLSEYE_AMOUNT);
        Give(CurrencyManager::ROCKET, settings->PROGLVL_HINT_ROCKET_AMOUNT);
    } else if (id != 1) {
        // The level at hand is not won yet, so the rank earned is one less: at level 8, whatever
        // is due at rank 7 or lower is unlocked and paid.
        Check(id - 1);
        if (id - 1 >= settings->PROGLVL_STARTER_KIT_LEVEL) flags.Starter_Kit_Gotten = true;
        // Check has just set this; clearing it keeps a catch-up unlock from passing for a fresh
        // one.
        LastUnlocked = nullptr;
    }
}

}  // namespace corvel
