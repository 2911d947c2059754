/*
 * Builds the catalogue of unlocks and keeps it sorted by rank. Its entries hold closures instead
 * of values: ranks and amounts are read from the remote settings, and flags from the present
 * profile, at the moment of asking. Entries from before a rebuild therefore still answer
 * correctly, including those in the map by name, which a rebuild does not refresh.
 */
#include "progression/unlocks/UnlockIds.h"

#include <algorithm>

#include "core/localization/Localization.h"
#include "core/remote_config/RemoteConfigManager.h"
#include "game/currency/CurrencyManager.h"
#include "game/profile/Profile.h"

namespace corvel {
namespace {

using Flag = bool ProgresionProfile::*;
using Setting = int Progression_RCSettings::*;

// Captures which setting to read, not its value, so new remote settings count without a rebuild.
std::function<int()> Remote(Setting setting) {
    return [setting] { return (*RemoteConfigManager::ProgressionSettings()).*setting; };
}

// The closure copies the pointer, not the text, so the currency must be a string that outlives the
// catalogue, such as a constant.
std::function<UnlockFreeItems()> Items(const char* currency, Setting amount) {
    return [=] { return UnlockFreeItems{currency, Remote(amount)()}; };
}

UnlockFreeItems NoItems() {
    return {};
}

UnlockPtr Feature(const std::string& alias, std::string nameKey, Flag flag, std::function<int()> rank,
                  std::function<UnlockFreeItems()> items = NoItems) {
    // The profile is looked up on each call, so a change of profile is followed. Without one the
    // feature counts as locked, and setting the flag does nothing.
    const auto isSet = [flag] { return UnlockIds::Prog() && UnlockIds::Prog()->*flag; };
    const auto set = [flag] {
        if (ProgresionProfile* flags = UnlockIds::Prog()) flags->*flag = true;
    };
    // The arguments fill Unlock's fields in their order of declaration, so the two must change
    // together. The alias also serves as the picture's key.
    return std::make_shared<Unlock>(alias, std::move(nameKey), alias, std::move(rank), isSet, std::move(items), set);
}

bool HasWordLevels() {
    const auto profile = Profile::instance();
    // Without a profile, the language alone decides.
    return !(profile && profile->OnlyCorvelGame()) && Localization::SelectedLanguage() != LanguageId::Portuguese;
}

}  // namespace

void UnlockIds::RegenerateUnlocks() {
    using Flags = ProgresionProfile;
    using Settings = Progression_RCSettings;
    unlocks = {
        Feature("Roulette", "<ROULETTE_UNLOCK_NAME>", &Flags::Unlock_Roulette, Remote(&Settings::PROGLVL_ROULETTE))};
    if (!HasWordLevels()) return;

    unlocks.push_back(Feature("Bullseye", "<BULLSEYE_UNLOCK_NAME>", &Flags::Unlock_Hint_Bullseye,
                              Remote(&Settings::PROGLVL_HINT_BULLSEYE),
                              Items(CurrencyManager::BULLSEYE, &Settings::PROGLVL_HINT_BULLSEYE_AMOUNT)));
    unlocks.push_back(Feature("Rocket", "<ROCKET_UNLOCK_NAME>", &Flags::Unlock_Hint_Rocket,
                              Remote(&Settings::PROGLVL_HINT_ROCKET),
                              Items(CurrencyManager::ROCKET, &Settings::PROGLVL_HINT_ROCKET_AMOUNT)));
    unlocks.push_back(Feature("Streak", "<ROCKET_UNLOCK_NAME>", &Flags::Unlock_Streak,
                              [] { return RemoteConfigManager::StreakSettings()->PROGLVL_STREAK_POPUP; }));
}

std::vector<UnlockPtr> UnlockIds::Unlocks() {
    if (unlocks.empty()) RegenerateUnlocks();
    std::vector<UnlockPtr> sorted;
    for (const UnlockPtr& unlock : unlocks) {
        // Inserts after the last entry whose rank is not higher, which keeps equal ranks in order:
        // ranks 5, 3, 5 become 3, first 5, second 5. Sorting on each call is needed because the
        // ranks may have changed since the last one.
        sorted.insert(std::ranges::upper_bound(sorted, unlock->LevelToUnlock(), {}, &Unlock::LevelToUnlock), unlock);
    }
    unlocks = sorted;
    return sorted;
}

const std::map<std::string, UnlockPtr>& UnlockIds::Unlocks_ByName() {
    if (byName.empty()) {
        for (const UnlockPtr& unlock : Unlocks()) byName[unlock->Unlock_Alias] = unlock;
    }
    return byName;
}

ProgresionProfile* UnlockIds::Prog() {
    const auto profile = Profile::instance();
    return profile ? &profile->Progression() : nullptr;
}

}  // namespace corvel
