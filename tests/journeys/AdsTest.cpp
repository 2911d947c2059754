/*
 * Plays the game through a driver and checks its advertising: consent, the banner and the
 * interstitial. Tests set device or remote values before the launch that should read them, then
 * judge the game by what is on screen and by the calls recorded for the ads service.
 * ExpectRequests reads that record, ExpectBannerCoversNothing the screen.
 */
#include "tests/support/WordJourney.h"

namespace corvel {
namespace {

using testing::IsEmpty;

class Ads : public WordJourney {
protected:
    /// Ends the run, and has the next one ask for an ad at its start.
    void RestartWithAnAd() {
        SetRemote("ADS", Json::Object{{"TIME_WITHOUT_AD", 180}, {"THRLVL_INITIAL_INTERSTITIAL", 0}});
        Restart();
        Tap("CloseAd");
        WaitForScene("Menu");
    }

    /// Nothing else that can be pressed or read reaches into the strip at the bottom of the window.
    void ExpectBannerCoversNothing(int windowHeight) {
        // The y axis points down and the banner sits at the bottom edge, so its height is enough
        // to find its top: a 50 high banner in a 960 window gives 910.
        const double stripTop = windowHeight - RectOf("Banner").Size().y;
        const Json look = Ask("look");
        for (const char* kind : {"targets", "texts"}) {
            for (const Json& seen : look[kind].AsArray()) {
                const Json::Array& rect = seen["rect"].AsArray();
                const std::string& text = seen["text"].AsString();
                // The banner's own label and text lie inside the strip and would fail the check.
                if (text == "Ad" || text.starts_with("An ad would go here")) continue;
                // A rect is x, y, width, height, so this sum is the lower edge. Touching the strip
                // is allowed.
                EXPECT_LE(rect[1].AsDouble() + rect[3].AsDouble(), stripTop) << seen.Dump();
            }
        }
    }

    void ExpectRequests(bool personalised) {
        const std::vector<Json> loads = Calls("ads", "load");
        // Without a single load the loop below would pass without having checked anything.
        ASSERT_FALSE(loads.empty());
        // With consent the extras must hold no npa at all, which reads as a null Json.
        for (const Json& load : loads) EXPECT_EQ(load["extras"]["npa"], personalised ? Json() : Json("1"));
        EXPECT_EQ(Calls("ads", "adapter_set").front()["value"], Json(personalised));
    }
};

TEST_F(Ads, InTheEuropeanUnionConsentIsAskedOnceAndARefusalMarksEveryRequest) {
    Set("device.eu", true);
    Launch();
    WaitForPopup("GDPR");
    // However long the question stays open, the game must neither leave the splash scene nor make
    // a call to the ads service.
    Wait(20);
    EXPECT_EQ(Scene(), "Splash");
    EXPECT_THAT(Calls("ads"), IsEmpty());

    Tap("No");
    WaitForScene("Menu");
    RestartWithAnAd();
    ExpectRequests(false);
}

TEST_F(Ads, TheBackKeyAndATapOutsideTheBoxRefuseConsent) {
    Set("device.eu", true);
    for (const std::string dismissal : {"back", "tap 270 20"}) {
        Launch();
        WaitForPopup("GDPR");
        Wait(1);
        Ask(dismissal);
        WaitForScene("Menu");
        EXPECT_EQ(Calls("ads", "adapter_set").front()["value"], Json(false)) << dismissal;
        Kill();
        // The refusal is saved with the profile. The second dismissal needs a player who has not
        // answered yet.
        std::filesystem::remove_all(DataFolder());
    }
}

TEST_F(Ads, ElsewhereConsentIsNotAsked) {
    LaunchToMenu();
    RestartWithAnAd();
    ExpectRequests(true);
}

TEST_F(Ads, ConsentThatIsWithdrawnInTheSettingsHoldsFromTheNextStart) {
    Set("device.eu", true);
    Launch();
    WaitForPopup("GDPR");
    Wait(1);
    Tap("Yes");
    Play(3);
    GoToBoard();
    Tap("Settings");
    Tap("Privacy");
    WaitForPopup("GDPR");
    Wait(1);
    Tap("No");
    Wait(1);
    // Still true: the requests of this run were made under the first answer.
    ExpectRequests(true);

    Restart();
    WaitForTarget("Banner");
    // Every recorded load is checked, so this also relies on the record holding nothing from the
    // run before.
    ExpectRequests(false);
}

TEST_F(Ads, TheBannerCoversNothingOfAWordLevel) {
    OpenBoard({.words = {"CARE", "RACE", "ARC", "CAR"}});
    for (const auto& [width, height] : {std::pair{540, 960}, {960, 540}}) {
        Resize(width, height);
        WaitForTarget("Banner");
        Wait(1);
        ExpectBannerCoversNothing(height);
        Shot(width < height ? "words-with-banner-upright" : "words-with-banner-wide");
    }
}

TEST_F(Ads, TheBannerComesWithPlayCoversNothingAndMakesWayForPopupsAndTheMenu) {
    Reach(6);
    WaitForTarget("Banner");
    Wait(1);
    ExpectBannerCoversNothing(960);
    Shot("level-with-banner-upright");
    Resize(960, 540);
    Wait(1);
    ExpectBannerCoversNothing(540);
    Shot("level-with-banner-wide");

    Tap("Settings");
    WaitForPopup("SettingsPopUp");
    EXPECT_EQ(Calls("ads").back()["call"], Json("hide"));
    Tap("Close");
    WaitForTarget("Banner");

    Tap("Back");
    Ask("until no scene CorvelGame");
    Wait(2);
    EXPECT_FALSE(Sees("An ad would go here"));
}

TEST_F(Ads, AnInterstitialComesBetweenTwoLevelsAndPlayGoesOn) {
    SetRemote("ADS", Json::Object{{"TIME_WITHOUT_AD", 0}, {"THRLVL_INITIAL_INTERSTITIAL", 50}});
    SetRemote("INTERSTITIAL_CHECKS", Json::Parse(R"({"intCheckDic": {"GAMEPLAY_GAMEPLAY": "3,10"}})"));
    Reach(3);
    EXPECT_THAT(Calls("ads", "close"), IsEmpty());

    Play(1);
    WaitForTarget("CloseAd");
    // The ad must stay until it is closed, and keep the board beneath it out of reach.
    Wait(10);
    EXPECT_FALSE(CanTap("Key0"));
    Tap("CloseAd");
    Play(1);
    // Level 3 was won before the ad and level 4 after it.
    EXPECT_EQ(CorvelJourney::Level(), 5);
}

}  // namespace
}  // namespace corvel
