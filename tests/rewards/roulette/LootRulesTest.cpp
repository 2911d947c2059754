/*
 * Tests the arithmetic behind the roulette without starting the game: reading rewards and compact
 * texts, scaling weights, turning a draw into a slice and choosing a table by rank. TableOf builds
 * a table from bare weights, and Fixed sends it through the scaling and hands back the new
 * weights. Most cases sit on an edge, such as a boundary, an overflow or a missing part.
 */
#include <climits>

#include <gmock/gmock.h>

#include "rewards/roulette/LootRules.h"

namespace corvel {
namespace {

using Weights = std::vector<int>;

Roulette_Loot_Table TableOf(const Weights& weights) {
    Roulette_Loot_Table table;
    for (const int weight : weights) table.loots.push_back({.chances = weight});
    return table;
}

/// Empty if they are refused.
Weights Fixed(const Weights& weights, int base) {
    Roulette_Loot_Table table = TableOf(weights);
    // The scaling works on the table in place and answers false if it refuses the weights.
    if (!loot::FixChances(table, base)) return {};
    Weights fixed;
    for (const Roulette_Loot& each : table.loots) fixed.push_back(each.chances);
    return fixed;
}

TEST(LootRules, ASpelledOutRewardStandsInForAMissingText) {
    auto prize = FromJson<Roulette_Loot>(Json::Parse(R"({"reward": {"Currency_Key": "Hint", "Amount": 3}})"));
    const auto amount = [&]() -> std::optional<int> {
        const auto reward = loot::Reward(prize);
        return reward ? std::optional(reward->Amount) : std::nullopt;
    };
    EXPECT_EQ(amount(), 3);
    prize.reward_string = "20";
    // Once there is a text it wins over the spelled out reward of 3, which is still there.
    EXPECT_EQ(amount(), 20);
}

TEST(LootRules, WeightsAreScaledToTheBaseAndTheFirstGetTheRest) {
    EXPECT_EQ(Fixed({1, 1, 1}, 100), Weights({34, 33, 33}));
    // Of a sum of 9, each 2 becomes 20/9, cut to 2, and the 3 becomes 30/9, cut to 3. That makes
    // 9, and the missing 1 goes to the first.
    EXPECT_EQ(Fixed({2, 2, 2, 3}, 10), Weights({3, 2, 2, 3}));
    EXPECT_EQ(Fixed({0, 7, 3}, 10), Weights({0, 7, 3}));
    // The sum of these weights does not fit in an int, so it has to be formed in a wider type.
    EXPECT_EQ(Fixed({INT_MAX, INT_MAX}, 10), Weights({5, 5}));
    EXPECT_EQ(Fixed({1}, INT_MAX), Weights({INT_MAX}));
}

TEST(LootRules, WeightsThatCannotBeScaledAreRefused) {
    for (const auto& [weights, base] :
         {std::pair{Weights{}, 100}, {{0, 0}, 100}, {{5, -1}, 100}, {{1}, 0}, {{1}, -5}}) {
        EXPECT_THAT(Fixed(weights, base), testing::IsEmpty()) << testing::PrintToString(weights) << base;
    }
}

TEST(LootRules, ADrawOnABoundaryBelongsToTheNextLoot) {
    const Roulette_Loot_Table table = TableOf({0, 1, 1, 2});
    // The shares end at 0, 0.25, 0.5 and 1. A draw of 0 passes over the slice of weight 0, and a
    // draw of 1 lies past the last share and falls back to index 0.
    for (const auto& [draw, winner] : {std::pair{0.0F, 1U}, {0.24F, 1}, {0.25F, 2}, {0.5F, 3}, {0.99F, 3}, {1, 0}}) {
        EXPECT_EQ(loot::Winner(table, 4, draw), winner) << draw;
    }
}

TEST(LootRules, ARankTakesTheHighestThresholdStrictlyBelowIt) {
    const Roulette_Progression_Set set = loot::SetFromText("EN;10|4;5|2;0|1;5|3");
    // Two entries share the threshold 5, and the later one, table 3, wins. Rank 0 has no threshold
    // below it and still gets table 1.
    for (const auto& [rank, table] : {std::pair{0, 1}, {5, 1}, {6, 3}, {10, 3}, {11, 4}}) {
        EXPECT_EQ(loot::GetRouletteID(set, rank), table) << rank;
    }
    EXPECT_EQ(loot::GetRouletteID(loot::SetFromText("EN"), 3), -1);
}

TEST(LootRules, CompactTextsMayLeaveThingsOut) {
    EXPECT_THAT(loot::TierFromText("50T2"), testing::FieldsAre(2, 50));
    EXPECT_THAT(loot::TierFromText("many"), testing::FieldsAre(-1, 0));
    EXPECT_THAT(loot::SetFromText("DE;0|1;5").progression.at(1),
                testing::FieldsAre(testing::FieldsAre("DE", 1), 5, -1));
}

}  // namespace
}  // namespace corvel
