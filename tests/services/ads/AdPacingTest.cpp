/*
 * Checks when interstitials come and how long the loading screen waits for them. A test sets
 * remote rules, launches with a number of levels done, lets the clock jump and reports scene moves
 * to AdManager::SetIntCheckScene(), whose result and the recorded calls tell what happened.
 * AdManager remembers the scene being left and the time since the last ad, so the order of moves
 * matters.
 */
#include "game/game_flow/LoadingScreenManager.h"
#include "platform/DeviceClock.h"
#include "tests/services/ads/AdsTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdPacing : public AdsTest {
protected:
    AdPacing() {
        SetRemote("ADS", R"({"TIME_WITHOUT_AD": 60, "THRLVL_INITIAL_INTERSTITIAL": 50})");
        // From 3 levels done the static ad comes, from 10 the video.
        SetRules(R"({"GAMEPLAY_GAMEPLAY": "3,10"})");
    }

    static void SetRules(const std::string& rules) {
        SetRemote("INTERSTITIAL_CHECKS", R"({"intCheckDic": )" + rules + "}");
    }
    static void Skip(double seconds) { DeviceClock::Advance(TimeSpan::FromSeconds(seconds)); }

    /// A move to a level, made after one that only loads what the rules ask for.
    static bool Check(bool show = true) {
        // The first call makes GAMEPLAY the scene being left, so that the second is judged by the
        // GAMEPLAY_GAMEPLAY rule and loads its ad. The half second gives the load time to finish,
        // and it also counts towards the time since the last ad.
        AdManager::SetIntCheckScene("GAMEPLAY", false, false);
        AdManager::SetIntCheckScene("GAMEPLAY", false, false);
        RunSeconds(0.5);
        return AdManager::SetIntCheckScene("GAMEPLAY", show, false);
    }

    /// Enters a level with an interstitial ready.
    static void EnterLevelWithAnAd() {
        ASSERT_TRUE(Check(false));
        EnterLevel();
    }
    static double SecondsOnLoadingScreen() {
        return RunUntil([] { return !LoadingScreenManager::IsBusy(); });
    }
};

TEST_F(AdPacing, TheLevelsDoneChooseBetweenNoneTheStaticAdAndTheVideo) {
    LaunchToMenu(2);
    EXPECT_FALSE(Check());

    SetLevelsDone(5);
    EXPECT_TRUE(Check(false));
    EXPECT_THAT(AdCalls("show"), IsEmpty());
    EXPECT_TRUE(Check());
    CloseAd();

    SetLevelsDone(12);
    Skip(60);
    EXPECT_TRUE(Check());
    EXPECT_THAT(UnitsOf("show"), ElementsAre("static", "video"));
}

TEST_F(AdPacing, ACloseAndAnEarnedRewardHoldTheNextOneBack) {
    LaunchToMenu(5);
    ASSERT_TRUE(Check());
    CloseAd();
    // Check() itself runs for half a second: the first one asks at about 59.5 seconds and is
    // refused, the second at about 60 and passes. Further down, a skipped rewarded ad does not
    // restart the wait, while an earned one does.
    Skip(59);
    EXPECT_FALSE(Check());
    EXPECT_TRUE(Check(false));

    AdManager::Rewarded_Show();
    CloseAd("SkipAd");
    EXPECT_TRUE(Check(false));

    AdManager::Rewarded_Show();
    CloseAd();
    Skip(59);
    EXPECT_FALSE(Check());
    EXPECT_TRUE(Check());
}

TEST_F(AdPacing, AsShippedNoneComesInTheFirstFifteenLevelsOrWithinThreeMinutes) {
    Settings::Set("remote.source", nullptr);
    LaunchToMenu(14);
    EXPECT_FALSE(Check());

    SetLevelsDone(15);
    ASSERT_TRUE(Check());
    CloseAd();
    Skip(179);
    EXPECT_FALSE(Check());
}

TEST_F(AdPacing, TheMostExactRuleHolds) {
    // LEVELS to GAMEPLAY fits two rules, and the one naming the destination wins. The -1 for
    // ROULETTE to GAMEPLAY forbids an ad that ALL_GAMEPLAY would allow, and GAMEPLAY to LEVELS
    // fits no rule, so two keys remain.
    SetRules(R"({"LEVELS_ALL": 0, "ALL_GAMEPLAY": 0, "ROULETTE_GAMEPLAY": -1})");
    LaunchToMenu(5);
    static Lines keys;
    gevent::ads::GEvent_Ads_AdOnIntCheck::RegisterListener([](auto& event) { keys.push_back(event.Key); });

    for (const auto& [from, to] :
         {std::pair{"LEVELS", "GAMEPLAY"}, {"ROULETTE", "GAMEPLAY"}, {"LEVELS", "ROULETTE"}, {"GAMEPLAY", "LEVELS"}}) {
        Skip(61);
        // An ad is made ready by hand, so that a move without one is down to the rules and not to
        // loading.
        AdManager::decideInterstitialInstance(true)->LoadAd(false);
        AdManager::SetIntCheckScene(from, false, false);
        RunSeconds(0.5);
        if (AdManager::SetIntCheckScene(to, true, false)) CloseAd();
    }
    EXPECT_THAT(keys, ElementsAre("ALL_GAMEPLAY", "LEVELS_ALL"));
}

TEST_F(AdPacing, PreloadingStartsTenSecondsBeforeAnAdIsDue) {
    LoadPlayer(2);
    RunUntil([] { return AdManager::Initialized; });

    // An ad is due after 60 seconds, so nothing may load in the first 50. The 13 seconds at the
    // end pass the due time and must not bring a second load.
    RunSeconds(50);
    EXPECT_THAT(AdCalls("load"), IsEmpty());
    EXPECT_LE(RunUntil([] { return !AdCalls("load").empty(); }), 7);
    RunSeconds(13);
    EXPECT_THAT(UnitsOf("load"), ElementsAre("static"));
}

// The loading screen itself takes a fraction of a second to leave.

TEST_F(AdPacing, AnOpenInterstitialHoldsTheLoadingScreenForThreeSeconds) {
    LaunchToMenu(5);
    EnterLevelWithAnAd();
    EXPECT_NEAR(SecondsOnLoadingScreen(), 3.3, 0.3);
    EXPECT_TRUE(SeesFullScreenAd());
}

TEST_F(AdPacing, TheFirstWaitIsOfEightSecondsWhenTheInitialInterstitialApplies) {
    LaunchToMenu(50);
    CloseAd();
    for (const double expected : {8.3, 3.3}) {
        Skip(61);
        EnterLevelWithAnAd();
        EXPECT_NEAR(SecondsOnLoadingScreen(), expected, 0.3);
        CloseAd();
    }
}

TEST_F(AdPacing, WhateverBecomesOfAShowItClosesOnceAndReleasesTheLoadingScreen) {
    LaunchToMenu(5);
    Note(AdManager::OnInterstitialClosed, "closed");

    for (const std::string behaviour : {"ok", "fail", "close_early", "lose_close"}) {
        SCOPED_TRACE(behaviour);
        Settings::Set("ads.show", behaviour);
        Skip(61);
        EnterLevelWithAnAd();
        // The other two behaviours end the show by themselves, so there is no ad left to close.
        if (behaviour == "ok" || behaviour == "lose_close") CloseAd();

        EXPECT_LT(SecondsOnLoadingScreen(), 2);
        EXPECT_FALSE(SeesFullScreenAd());
        EXPECT_THAT(TakeEvents(), ElementsAre("closed"));
    }
}

}  // namespace
}  // namespace corvel
