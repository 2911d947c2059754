#pragma once

// What can be done with the records of the remote setting "ROULETTE".

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/remote_config/models/Roulette_RCSettings.h"
#include "game/currency/RewardData.h"

namespace corvel::loot {

/// The first reward of its text, as that reads in the selected language, or else its `reward`. Having neither is
/// reported.
std::optional<RewardData> Reward(const Roulette_Loot& loot);
float Chances_float(const Roulette_Loot& loot, int base);

std::int64_t TotalChances(const Roulette_Loot_Table& table);
bool IsChancesOK(const Roulette_Loot_Table& table, int base);
/// Scales the weights so that they add up to `base`. False, and nothing changes, if they cannot be.
bool FixChances(Roulette_Loot_Table& table, int base);
/// The index of the loot that wins with a draw from 0 to 1.
size_t Winner(const Roulette_Loot_Table& table, int base, float draw);

/// The table of the highest threshold strictly below the rank, or else of the lowest. -1 for an empty set.
int GetRouletteID(const Roulette_Progression_Set& set, int levelID);

// The compact forms. What a text leaves out is -1, and what is not a number is 0.

/// "50T2": the chances, and the tier.
Roulette_Tier TierFromText(std::string_view text);
/// "5|3": the threshold, and the table.
Roulette_Progression ProgressionFromText(std::string_view text, const RouletteProgresionID& id);
/// "EN;0|1;5|3".
Roulette_Progression_Set SetFromText(std::string_view text);

}  // namespace corvel::loot
