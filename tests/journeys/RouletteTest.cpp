/*
 * Opens the roulette in two ways: as the prize that stands between level 5 and level 6, and from
 * the tester's button in the menu. Both journeys drive the game by taps and waits, and end on the
 * board to check that the spin has neither skipped a level nor cost one.
 */
#include "tests/support/CorvelJourney.h"

namespace corvel {
namespace {

using testing::ElementsAre;

class PrizeSpins : public CorvelJourney {};

TEST_F(PrizeSpins, ANewRankBringsASpinAndThenTheNextLevel) {
    SetRemote("PROGRESSION", Json::Object{{"PROGLVL_STARTER_KIT_LEVEL", 2},
                                          {"PROGLVL_STARTER_KIT_REWARD", "10"},
                                          {"PROGLVL_ROULETTE", 2},
                                          {"PROGLVL_HINT_BULLSEYE", 9},
                                          {"PROGLVL_HINT_ROCKET", 9}});
    // One table with one loot leaves the draw no choice, so the prize is known beforehand: the
    // test counts on 60 coins.
    const Json loots = Json::Array{Json::Object{{"tier", 1}, {"reward_string", "20c60"}, {"chances", 1}}};
    const Json set = Json::Object{{"language", "UN"}, {"progression", Json::Array{Json::Object{{"roulette_id", 0}}}}};
    SetRemote("ROULETTE", Json::Object{{"LOOTS", Json::Object{{"chance_base", 100},
                                                              {"tables", Json::Array{Json::Object{{"loots", loots}}}},
                                                              {"progression_sets", Json::Array{set}}}}});
    Reach(5);
    Solve();
    WaitForPopup("RoulettePopUp");
    // Read with the popup already open, so that coins paid for level 5 are not taken for part of
    // the prize.
    const int coins = Wallet("Money");
    Back();
    Wait(1);
    Shot("roulette-after-level");
    // The back key must leave the roulette open, or the spin would be lost.
    EXPECT_THAT(Popups(), ElementsAre("RoulettePopUp"));
    Tap("Spin");
    Tap("WatchVideo");
    Tap("CloseAd");
    Tap("Collect");
    WaitForPopupToClose();
    EXPECT_EQ(Wallet("Money"), coins + 60);
    EXPECT_THAT(Json(Calls("analytics")).Dump(), testing::HasSubstr("roulette_video_coins"));
    GoToBoard();
    EXPECT_EQ(Level(), 6);
}

TEST_F(PrizeSpins, ATesterSpinsFromTheMenu) {
    Set("tester", true);
    LaunchToMenu();
    Tap("Roulette");
    WaitForTarget("Spin");
    GoToBoard();
    EXPECT_EQ(Level(), 1);
}

}  // namespace
}  // namespace corvel
