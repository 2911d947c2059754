/*
 * Checks the limits of the random ranges, their behaviour when empty or reversed, and that a seed
 * repeats the same draws.
 */
#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Random.h"

namespace corvel {
namespace {

TEST(Random, RangesKeepOrLeaveTheirUpperEndAndTheSameSeedRepeats) {
    Random::Seed(7);
    std::set<int> between, below;
    // With 400 draws from at most five values, missing one is practically impossible.
    for (int draw = 0; draw < 400; ++draw) {
        between.insert(Random::Between(-2, 2));
        below.insert(Random::Below(-2, 2));
    }
    EXPECT_EQ(between, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(below, (std::set<int>{-2, -1, 0, 1}));

    EXPECT_EQ(Random::Between(5, 5), 5);
    // A reversed range gives its first argument, just as an empty one does.
    EXPECT_EQ(Random::Between(5, 1), 5);
    EXPECT_EQ(Random::Below(5, 5), 5);
    EXPECT_EQ(Random::Index(0), 0u);
    for (int draw = 0; draw < 50; ++draw) {
        const float value = Random::Value();
        EXPECT_GE(value, 0.0f);
        EXPECT_LT(value, 1.0f);
        // Only one value is possible here. The line after it spans every int, a width that does
        // not itself fit in an int.
        EXPECT_GE(Random::Below(INT_MAX - 1, INT_MAX), INT_MAX - 1);
        (void)Random::Between(INT_MIN, INT_MAX);
    }

    // Seeds anew on each call, so shuffle and draw both have to follow from the seed alone.
    const auto draws = [] {
        Random::Seed(42);
        std::vector<int> order{1, 2, 3, 4, 5, 6};
        Random::Shuffle(order);
        order.push_back(Random::Between(0, 1000));
        return order;
    };
    EXPECT_EQ(draws(), draws());
}

}  // namespace
}  // namespace corvel
