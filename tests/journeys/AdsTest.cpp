#include "tests/support/Journey.h"

namespace corvel {
namespace {

using testing::IsEmpty;

class Ads : public Journey {
protected:
    /// Ends the run, and has the next one ask for an ad at its start.
    void RestartWithAnAd() {
        SetRemote("ADS", Json::Object{{"TIME_WITHOUT_AD", 180}, {"THRLVL_INITIAL_INTERSTITIAL", 0}});
        Restart();
        Tap("CloseAd");
        WaitForScene("Menu");
    }

    void ExpectRequests(bool personalised) {
        const std::vector<Json> loads = Calls("ads", "load");
        ASSERT_FALSE(loads.empty());
        for (const Json& load : loads) EXPECT_EQ(load["extras"]["npa"], personalised ? Json() : Json("1"));
        EXPECT_EQ(Calls("ads", "adapter_set").front()["value"], Json(personalised));
    }
};

TEST_F(Ads, InTheEuropeanUnionConsentIsAskedOnceAndARefusalMarksEveryRequest) {
    Set("device.eu", true);
    Launch();
    WaitForPopup("GDPR");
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
        std::filesystem::remove_all(DataFolder());
    }
}

TEST_F(Ads, ElsewhereConsentIsNotAsked) {
    LaunchToMenu();
    RestartWithAnAd();
    ExpectRequests(true);
}

}  // namespace
}  // namespace corvel
