/*
 * Checks how AdManager starts: with missing or wrong settings, offline, and with the interstitial
 * that greets players past a threshold. Settings and units have to be in place before
 * LaunchToMenu() or LoadPlayer(); afterwards a test reads load responses, reports and the recorded
 * calls.
 */
#include "engine/resources/Resources.h"
#include "game/profile/Profile.h"
#include "sdk/Calls.h"
#include "tests/services/ads/AdsTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdStart : public AdsTest {
protected:
    AdStart() { SetRemote("ADS", R"({"TIME_WITHOUT_AD": 180, "THRLVL_INITIAL_INTERSTITIAL": 20})"); }
};

TEST_F(AdStart, WithoutSettingsTheGameStillStarts) {
    // Puts a null settings object where the manager looks for its own. Later calls still answer: a
    // load with Error, the banner height with 90, the lookup with nothing and a report.
    Resources::Provide(AdManager::prefsPathFromResources, std::shared_ptr<AdSettings>());
    LaunchToMenu();

    EXPECT_THAT(TakeReports(), ElementsAre("Ads: AdManager Cannot Initialize, It has No Settings!"));
    EXPECT_EQ(AdManager::Rewarded_LoadAd(true), LoadAdResponse::Error);
    EXPECT_EQ(AdManager::Banner_Height(), 90);
    EXPECT_FALSE(AdManager::GetRewarded("default"));
    EXPECT_EQ(TakeReports(), Lines{"Ads: ERROR NO REWARDED DICTIONARY"});
}

TEST_F(AdStart, AWrongIdAndASecondUseOfAnAliasAreReportedAndSkipped) {
    // A different unit under an alias already taken. The first one keeps the alias, which is why
    // the load below goes to good and not to other.
    AdConfig twin = Unit("other");
    twin.Alias = "good";
    UseUnits({.InterstitialConfigs = {{.Alias = "bad", .AdUnitID_Android = "123"}, Unit("good"), twin}});
    LaunchToMenu();

    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("AdUnitID for Interstitial Alias: bad is NOT CORRECT!"),
                                           HasSubstr("good is used twice")));
    EXPECT_EQ(AdManager::Interstitial_LoadAd(false), LoadAdResponse::Error);
    EXPECT_EQ(AdManager::GetInterstitial("good")->LoadAd(false), LoadAdResponse::Started);
    EXPECT_THAT(UnitsOf("load"), ElementsAre("good"));
}

TEST_F(AdStart, OfflineTheNetworkWaitsForThreeSecondsOnline) {
    Settings::Set("device.online", false);
    LoadPlayer();
    Player().GDPRAnswer = GDPRAnswerEnum::AnswerYes;
    RunUntil([] { return Scenes::ActiveName() == "Menu"; });
    EXPECT_EQ(AdManager::Rewarded_LoadAd(false), LoadAdResponse::NotInialziedError);

    Settings::Set("device.online", true);
    EXPECT_NEAR(RunUntil([] { return AdManager::Initialized; }), 3, 0.2);
    EXPECT_EQ(AdManager::Rewarded_LoadAd(false), LoadAdResponse::Started);
    EXPECT_EQ(sdk::Calls::Of("bidder", "start").size(), 1U);
}

TEST_F(AdStart, AReturningPlayerPastTheThresholdSeesTheInitialInterstitial) {
    LaunchToMenu(20);
    EXPECT_THAT(UnitsOf("show"), ElementsAre("initial"));
    EXPECT_TRUE(SeesFullScreenAd());
}

TEST_F(AdStart, APlayerBelowTheThresholdDoesNot) {
    LaunchToMenu(19);
    EXPECT_THAT(AdCalls("show"), IsEmpty());
}

TEST_F(AdStart, ANewPlayerDoesNotWhateverTheThreshold) {
    // With a threshold of 0 the number of levels holds nobody back, so it is being new that keeps
    // the ad away.
    SetRemote("ADS", R"({"THRLVL_INITIAL_INTERSTITIAL": 0})");
    LaunchToMenu();
    EXPECT_THAT(AdCalls("show"), IsEmpty());
}

TEST_F(AdStart, AnInitialInterstitialThatNeverLoadsIsGivenEightSeconds) {
    // Far longer than the wait, so the ad cannot arrive in time; the callback must run all the
    // same, with nothing shown.
    Settings::Set("ads.load_seconds", 1000);
    LaunchToMenu(20);

    bool wentOn = false;
    AdManager::i()->Show_Initial_Interstitial([&] { wentOn = true; });
    EXPECT_NEAR(RunUntil([&] { return wentOn; }), 8, 0.1);
    EXPECT_THAT(AdCalls("show"), IsEmpty());
}

}  // namespace
}  // namespace corvel
