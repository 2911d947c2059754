/*
 * Checks how one JSON rule is parsed into a pair of numbers, and how that pair decides which kinds
 * of ad to preload at a given level.
 */
#include <gmock/gmock.h>

#include "core/remote_config/models/InterstitialChecks_RC.h"
#include "tests/support/CapturedReports.h"

namespace corvel {
namespace {

InterstitialChecks_RC WithRule(const Json& value) {
    InterstitialChecks_RC rules;
    rules.intCheckDic.emplace().Set("A_B", value);
    return rules;
}

TEST(InterstitialChecks, ReadsEveryFormOfRuleAndReportsWhatItCannot) {
    struct Case {
        Json value;
        InterstitialRule rule;
        size_t errors;
    };
    // A whole number fills both halves after being cut to 32 bits, so 2^32 + 4 gives 4. A text
    // with one number leaves the second at -1, parts after the second are ignored, and a part that
    // cannot be read becomes -1 with an error.
    const std::vector<Case> cases{
        {7, {7, 7}, 0},       {(1LL << 32) + 4, {4, 4}, 0}, {"5", {5, -1}, 0},     {" 3 , 10,20", {3, 10}, 0},
        {"3.10", {3, 10}, 0}, {"3,x", {3, -1}, 1},          {"1.5,3", {-1, 3}, 1}, {"x", {-1, -1}, 1},
        {2.5, {-1, -1}, 2},   {true, {-1, -1}, 2},
    };
    const CapturedReports reports;
    for (const auto& [value, rule, errors] : cases) {
        // Reports pile up over the cases, so each case is judged by the difference.
        const size_t before = reports.Errors().size();
        EXPECT_EQ(WithRule(value).GetInterstitialCheckMin("A_B"), rule) << value.Dump();
        EXPECT_EQ(reports.Errors().size() - before, errors) << value.Dump();
    }

    EXPECT_FALSE(InterstitialChecks_RC().IsInterstitialCheckKey("A_B"));
    EXPECT_EQ(reports.Errors().back(), "INTERSTITIAL_CHECKS is not Deserializable!");
}

TEST(InterstitialChecks, PreloadingLooksOneLevelAheadOnlyUntilARuleBegins) {
    const InterstitialChecks_RC rules = WithRule("5,10");
    EXPECT_EQ(rules.HasToPreload(3), InterstitialNeeds());
    // The rule starts at 5, so 4 already preloads; at 9 it has begun, and video waits for 10
    // itself.
    EXPECT_EQ(rules.HasToPreload(4), InterstitialNeeds{.staticAd = true});
    EXPECT_EQ(rules.HasToPreload(9), InterstitialNeeds{.staticAd = true});
    EXPECT_EQ(rules.HasToPreload(10), InterstitialNeeds{.video = true});
    EXPECT_EQ(WithRule("5").HasToPreload(6), (InterstitialNeeds{true, true}));
}

}  // namespace
}  // namespace corvel
