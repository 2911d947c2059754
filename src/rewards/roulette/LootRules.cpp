/*
 * Reads and evaluates the roulette's settings: it parses the compact texts, finds the table for a
 * rank, picks the winner of a draw and scales weights. The functions share no state, and only
 * FixChances changes its argument. Winner measures the weights against the base, so it expects a
 * table whose weights add up to that base, which is what FixChances brings about.
 */
#include "rewards/roulette/LootRules.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/util/Trace.h"
#include "platform/Strings.h"

namespace corvel::loot {
namespace {

int NumberAt(const std::vector<std::string>& pieces, size_t index) {
    return index < pieces.size() ? ParseInt(pieces[index]).value_or(0) : -1;
}

/// Without a currency if it cannot be read.
RewardData SpelledOut(const Json& reward) {
    try {
        return FromJson<RewardData>(reward);
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace

std::optional<RewardData> Reward(const Roulette_Loot& loot) {
    const std::vector<RewardData> rewards = RewardData::Deserialize_Rewards(loot.reward_string);
    if (!rewards.empty()) return rewards.front();
    // An empty currency marks a failed reading, so it is passed over and the failure is reported
    // below.
    if (RewardData spelled = SpelledOut(loot.reward); !spelled.Currency_Key.empty()) return spelled;
    Trace::LogError("Roulette_Loot.Reward: Reward Deserialization Failed");
    return std::nullopt;
}

float Chances_float(const Roulette_Loot& loot, int base) {
    return base > 0 ? static_cast<float>(loot.chances) / static_cast<float>(base) : 0;
}

std::int64_t TotalChances(const Roulette_Loot_Table& table) {
    std::int64_t total = 0;
    for (const Roulette_Loot& loot : table.loots) total += loot.chances;
    return total;
}

bool IsChancesOK(const Roulette_Loot_Table& table, int base) {
    return TotalChances(table) == base;
}

bool FixChances(Roulette_Loot_Table& table, int base) {
    const auto isNegative = [](const Roulette_Loot& loot) { return loot.chances < 0; };
    // An empty table has a total of 0 and ends here too, so the loop below cannot take a remainder
    // by zero.
    if (base <= 0 || TotalChances(table) <= 0 || std::ranges::any_of(table.loots, isNegative)) return false;
    if (IsChancesOK(table, base)) return true;

    const float factor = static_cast<float>(base) / static_cast<float>(TotalChances(table));
    for (Roulette_Loot& loot : table.loots) {
        // Rounding down loses a little, which the loop below hands out one by one from the front:
        // weights 1, 1, 1 on a base of 100 become 33 each, and then 34, 33, 33.
        const double scaled = std::floor(factor * static_cast<float>(loot.chances));
        loot.chances = static_cast<int>(std::min<double>(scaled, base));
    }
    for (size_t turn = 0; !IsChancesOK(table, base); ++turn) {
        table.loots[turn % table.loots.size()].chances += TotalChances(table) < base ? 1 : -1;
    }
    return true;
}

size_t Winner(const Roulette_Loot_Table& table, int base, float draw) {
    float sum = 0;
    for (size_t index = 0; index < table.loots.size(); ++index) {
        sum += Chances_float(table.loots[index], base);
        // Weights 50, 30, 20 on a base of 100 add up to 0.5 and then 0.8, so a draw of 0.6 gives
        // index 1. A draw that no sum passes, such as 1, falls through to index 0.
        if (sum > draw) return index;
    }
    return 0;
}

int GetRouletteID(const Roulette_Progression_Set& set, int levelID) {
    std::multimap<int, int> tableFrom;
    for (const Roulette_Progression& entry : set.progression) tableFrom.emplace(entry.min_level, entry.roulette_id);
    if (tableFrom.empty()) return -1;
    // With thresholds 0, 5 and 10, rank 5 finds 5 and steps back to 0, while rank 6 finds 10 and
    // steps back to 5. A rank above 10 finds the end and steps back to 10.
    const auto notBelow = tableFrom.lower_bound(levelID);
    return (notBelow == tableFrom.begin() ? notBelow : std::prev(notBelow))->second;
}

Roulette_Tier TierFromText(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, 'T');
    return {.tier = NumberAt(pieces, 1), .chances = NumberAt(pieces, 0)};
}

Roulette_Progression ProgressionFromText(std::string_view text, const RouletteProgresionID& id) {
    const std::vector<std::string> pieces = Split(text, '|');
    return {.id = id, .min_level = NumberAt(pieces, 0), .roulette_id = NumberAt(pieces, 1)};
}

Roulette_Progression_Set SetFromText(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, ';');
    Roulette_Progression_Set set;
    if (!pieces.empty()) set.language = pieces.front();
    for (size_t index = 1; index < pieces.size(); ++index) {
        // The language is piece 0, so the ids start one lower than the pieces: "EN;0|1;5|3" gives
        // the ids 0 and 1.
        set.progression.push_back(ProgressionFromText(pieces[index], {set.language, static_cast<int>(index) - 1}));
    }
    return set;
}

}  // namespace corvel::loot
