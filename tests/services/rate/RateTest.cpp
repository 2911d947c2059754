/*
 * Checks that a rating request which cannot be made does not hold up the game: the continuation
 * still runs when levels or settings are missing.
 */
#include "game/game_flow/GameFlow_Template.h"
#include "services/rate/RateManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/RemoteModels.h"

namespace corvel {
namespace {

using RateTest = GameTest;

TEST_F(RateTest, WithoutLevelsOrSettingsTheChecksGoOnUnasked) {
    Launch();
    Tap("Play");
    RunUntil([] { return GameFlow_Template::i()->isGameScene(); });
    RunSeconds(3);
    int wentOn = 0;
    const auto check = [&](bool show) { return RateManager::i()->CheckRatePopup(show, [&] { ++wentOn; }); };

    UseRemoteText("GAME_PLAY", "{}");
    // No levels are configured, so the answer is no, but the continuation runs.
    EXPECT_FALSE(check(true));
    UseRemoteText("GAME_PLAY", R"({"RATE_LEVELS": [1]})");
    // The level qualifies, yet without showing nothing is called.
    EXPECT_TRUE(check(false));
    EXPECT_EQ(wentOn, 1) << "only asking does not go on";

    RateManager::i()->Initialize(nullptr);
    EXPECT_FALSE(check(true));
    EXPECT_EQ(wentOn, 2);
}

}  // namespace
}  // namespace corvel
