/*
 * Finds the loot table for a rank and makes it ready for one wheel. The selected language picks a
 * progression set, the set and the rank give a table ID, and the table with that ID is copied and
 * its chances are fitted to the chance base. A failure on the way gives an empty result.
 */
#include "rewards/roulette/RouletteLootManager.h"

#include <algorithm>

#include "core/localization/Localization.h"
#include "core/remote_config/RemoteConfigManager.h"
#include "core/util/Trace.h"
#include "rewards/roulette/LootRules.h"

namespace corvel {
namespace {

constexpr const char* defaultLanguage = "UN";

std::nullopt_t Fail(const std::string& reason) {
    Trace::LogError("Roulette Loot Manager: Failed when fetching Loot Table => " + reason);
    return std::nullopt;
}

}  // namespace

// The first call settles the data for the run. If the settings are missing then, empty data is
// kept, and later calls do not ask again.
const Roulette_Data& RouletteLootManager::Data() {
    if (!kept) {
        const auto settings = RemoteConfigManager::RouletteSettings();
        kept = settings ? settings->LOOTS : Roulette_Data();
    }
    return *kept;
}

// An unknown language falls back to the set "UN", and null means that this is missing too. The
// pointer leads into the kept data.
const Roulette_Progression_Set* RouletteLootManager::SetOf(const std::string& language) {
    const auto& sets = Data().progression_sets;
    auto found = std::ranges::find(sets, language, &Roulette_Progression_Set::language);
    if (found == sets.end()) found = std::ranges::find(sets, defaultLanguage, &Roulette_Progression_Set::language);
    return found == sets.end() ? nullptr : &*found;
}

std::optional<Roulette_Loot_Table> RouletteLootManager::GetLootTable(int levelID) {
    const std::string& language = PrimaryCode(Localization::SelectedLanguage());
    const Roulette_Progression_Set* set = SetOf(language);
    if (!set) return Fail("no Progresion set for language: " + language + " and default is also missing");

    const int id = loot::GetRouletteID(*set, levelID);
    const auto found = std::ranges::find(Data().tables, id, &Roulette_Loot_Table::id);
    if (found == Data().tables.end()) return Fail("Loot Table Dictionary does not have the ID: " + std::to_string(id));

    // A copy, since the chances are changed below and the kept table has to stay as it was read.
    Roulette_Loot_Table table = *found;
    const auto hasReward = [](const Roulette_Loot& each) { return loot::Reward(each).has_value(); };
    if (!std::ranges::all_of(table.loots, hasReward)) return std::nullopt;
    if (!loot::FixChances(table, CHANCE_BASE())) return Fail("no usable chances in the table " + std::to_string(id));
    return table;
}

}  // namespace corvel
