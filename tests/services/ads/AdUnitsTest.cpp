/*
 * Drives banner, interstitial, rewarded and rewarded interstitial units through a running game,
 * while settings make the ad network refuse, throw, fail or reorder its answers. A test launches
 * to the menu or into a level, attaches notes to the signals it cares about, and compares the
 * noted names or the recorded network calls with exact lists. Because the lists are exact, a
 * setting has to be in place before the step it acts on, and notes go on after the launch.
 */
#include "core/localization/Localization.h"
#include "engine/Engine.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "engine/text/Text.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/LoadingScreenManager.h"
#include "sdk/Calls.h"
#include "tests/services/ads/AdsTest.h"
#include "ui/FlowPort.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AdUnits : public AdsTest {
protected:
    // EnterLevel returns once the scene change reports back, when the loading screen may still be
    // busy, so this waits for that as well.
    void LaunchToLevel() {
        LaunchToMenu(1);
        EnterLevel();
        RunUntil([] { return !LoadingScreenManager::IsBusy(); });
    }

    // Null if either the canvas or the strip below it is absent, so tests can use the result as a
    // plain yes or no.
    static const Node* Banner() {
        const Node* canvas = Scenes::Kept().Find("BannerAd");
        return canvas ? canvas->FindBelow("Strip") : nullptr;
    }

    void NoteRewarded() {
        Note(AdManager::OnRewardedStartedLoading, "started");
        Note(AdManager::OnRewardedLoaded, "loaded");
        Note(AdManager::OnRewardedFailedToLoad, "not loaded");
        Note(AdManager::OnRewardedStoppedLoading, "stopped");
        Note(AdManager::OnRewardedOpening, "opening");
        Note(AdManager::OnRewardedFailedToShow, "not shown");
        Note(AdManager::OnRewardedUserEarnedReward, "earned");
        Note(AdManager::OnRewardedClosed, "closed");
    }

    /// A unit that no manager holds, whose events can be told apart from the game's.
    Ad_Video_RewardedInterstitial& MakeRewardedInterstitial() {
        rewardedInterstitial.Initialize({.Real_AdUnitID = "ad-unit-pub-test/both"}, true,
                                        [](Action action) { AdManager::Enqueue(std::move(action)); });
        Note(rewardedInterstitial.OnRewardedInterstitialUserEarnedReward, "earned");
        Note(rewardedInterstitial.OnRewardedInterstitialClosed, "closed");
        return rewardedInterstitial;
    }

private:
    // Held by the fixture so that the reference handed out, and callbacks still queued for the
    // unit, stay valid after the helper returns.
    Ad_Video_RewardedInterstitial rewardedInterstitial;
};

TEST_F(AdUnits, TheBannerIsRefusedInTheMenuAndFillsItsStripInALevel) {
    LaunchToMenu(1);
    AdManager::Banner_Show();
    EXPECT_FALSE(AdManager::Banner_Exists());

    EnterLevel();
    AdManager::Banner_Show();
    RunSeconds(1);
    ASSERT_TRUE(Banner());
    EXPECT_TRUE(AdCalls("load").back()["mediation"].Find("bid"));
    for (const Vec2 size : {Vec2(960, 540), Vec2(540, 960)}) {
        Screen::SetSize(size);
        RunFrames(2);
        const Rect strip = Canvas::ScreenRect(*Banner());
        // The strip is 70 high, so a centre at 35 means that it lies flush against y = 0, in
        // either orientation.
        EXPECT_NEAR(strip.Center().y, 35, 0.1);
        EXPECT_NEAR(strip.Size().x, size.x, 0.1);
        EXPECT_NEAR(AdManager::Banner_Height(), 70, 0.1);
    }

    GameFlow_Template::i()->BackToMenu(true);
    RunUntil([] { return Scenes::ActiveName() == "Menu"; });
    EXPECT_FALSE(AdManager::Banner_Shown() || Banner());
}

TEST_F(AdUnits, ABannerHiddenWhileItLoadsStaysHidden) {
    LaunchToLevel();
    AdManager::Banner_Show();
    // The hide comes before any frame has run, so the load is still under way and ends during the
    // second that follows.
    AdManager::Banner_Hide();
    RunSeconds(1);
    EXPECT_FALSE(AdManager::Banner_Shown() || Banner());

    AdManager::Banner_Show();
    // No frame runs after the show, so the strip has to come from the banner that was loaded while
    // hidden.
    EXPECT_TRUE(AdManager::Banner_Shown() && Banner());
}

TEST_F(AdUnits, ABannerIsLoadedWithoutTheBidderWhenThatThrows) {
    // Set ahead of the launch because the bidder's start is one of the three calls that have to
    // throw.
    Settings::Set("ads.bid", "throw");
    LaunchToLevel();
    AdManager::Banner_Show();
    RunSeconds(1);
    EXPECT_TRUE(Banner());
    EXPECT_THAT(TakeReports(), SizeIs(3)) << "the start, the slot group and the request";
}

TEST_F(AdUnits, ARefusedBidStillLoadsButAFailedBannerIsNotLoadedAgain) {
    Settings::Set("ads.bid", "refuse");
    LaunchToLevel();
    AdManager::Interstitial_LoadAd(false);
    // The interstitial has to be in before fill is switched off, or its load would fail along with
    // the banner's.
    RunUntil(AdManager::Interstitial_isLoaded);

    Settings::Set("ads.fill", false);
    AdManager::Banner_Show();
    RunSeconds(1);
    Settings::Set("ads.fill", true);
    AdManager::Banner_Show();
    RunSeconds(1);
    EXPECT_FALSE(Banner());
    // Two shows of the banner leave a single "banner" here: the failed load is not repeated even
    // though the network could fill it by then.
    EXPECT_THAT(UnitsOf("load"), ElementsAre("static", "banner"));
}

TEST_F(AdUnits, AShowAskedForDuringALoadHappensOnceAndDiesWithAFailedLoad) {
    LaunchToLevel();
    for (const Ref<Ad_Video> unit :
         {Ref<Ad_Video>(AdManager::GetInterstitial("Video")), Ref<Ad_Video>(AdManager::GetRewarded("default")),
          Ref<Ad_Video>(MakeRewardedInterstitial())}) {
        SCOPED_TRACE(unit->ID);
        // Both shows arrive while the load is pending, so they have to merge into one, or into
        // none if the load fails.
        const auto loadAndShowTwice = [&] {
            EXPECT_EQ(unit->LoadAd(false), LoadAdResponse::Started);
            unit->Show();
            unit->Show();
            RunSeconds(1);
        };
        // Forgets the calls of the previous unit, since the counts at the end of the loop are per
        // unit.
        sdk::Calls::Clear();
        loadAndShowTwice();
        CloseAd();

        Settings::Set("ads.fill", false);
        loadAndShowTwice();
        Settings::Set("ads.fill", true);
        // Started shows that the failed load left the unit free to load again. Nobody asks for a
        // show this time.
        EXPECT_EQ(unit->LoadAd(false), LoadAdResponse::Started);
        RunSeconds(1);

        EXPECT_EQ(unit->LoadAd(false), LoadAdResponse::Loaded);
        // Three loads and four requests to show give one show: the first pair merges, the second
        // pair dies with its load, and the last ad stays unshown. No failed show means the merged
        // request was not tried on a used ad.
        EXPECT_THAT(AdCalls("show"), SizeIs(1));
        EXPECT_THAT(AdCalls("failed_show"), IsEmpty());
    }
}

TEST_F(AdUnits, AReturnFromTheBackgroundClosesAnOpenInterstitialOnce) {
    LaunchToLevel();
    Note(AdManager::OnInterstitialClosed, "closed");
    // A return with no ad open must raise nothing, neither now nor when the next ad opens.
    Engine::NotifyPause(false);
    AdManager::Interstitial_LoadAd(true);
    RunSeconds(1);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Engine::NotifyPause(false);
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre("closed"));
    // The player's own dismissal comes after the return has already reported the close, so it must
    // not report a second one.
    CloseAd();
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(AdUnits, ARewardedVideoTellsEachWayThatItCanGo) {
    // One way for a rewarded video to go: the setting that brings it about, the button to press,
    // or null where no press is needed, and the exact events in order.
    struct Case {
        const char* setting;
        Json value;
        const char* button;
        Lines events;
    };
    const std::vector<Case> cases{
        {"ads.show", "ok", "CloseAd", {"started", "loaded", "stopped", "opening", "earned", "closed"}},
        {"ads.show", "lose_close", "SkipAd", {"started", "loaded", "stopped", "opening", "closed"}},
        {"ads.closed_before_earned", true, "CloseAd", {"started", "loaded", "stopped", "opening", "closed", "earned"}},
        {"ads.show", "close_early", nullptr, {"started", "loaded", "stopped", "opening", "closed"}},
        {"ads.show", "fail", nullptr, {"started", "loaded", "stopped", "not shown"}},
        {"device.online", false, nullptr, {"started", "not loaded", "stopped"}},
    };
    LaunchToLevel();
    NoteRewarded();
    for (const Case& each : cases) {
        Settings::Set(each.setting, each.value);
        AdManager::Rewarded_Show();
        if (each.button) CloseAd(each.button);
        RunSeconds(2);
        EXPECT_EQ(TakeEvents(), each.events) << each.setting << " " << each.value.Dump();
        EXPECT_FALSE(SeesFullScreenAd());
        // Back to the default, so that the next case differs from normal behaviour in its own
        // setting alone.
        Settings::Set(each.setting, nullptr);
    }
}

TEST_F(AdUnits, TheDismissalOfARewardedInterstitialDropsOnlyItsOwnAd) {
    LaunchToLevel();
    auto& unit = MakeRewardedInterstitial();
    unit.Show();
    // The ad has to be on screen first, because a second show during the load would merge with the
    // first instead of failing.
    RunUntil(SeesFullScreenAd);
    // A second show fails, which drops the ad that is on the screen and makes room for another.
    unit.Show();
    RunFrames(2);
    // Started, not Loaded, although the first ad is still on screen: the failed show has emptied
    // the unit.
    EXPECT_EQ(unit.LoadAd(false), LoadAdResponse::Started);

    CloseAd();
    EXPECT_THAT(TakeEvents(), ElementsAre("earned", "closed", "closed"));
    // The dismissal belongs to the first ad, so the one loaded meanwhile has to survive it.
    EXPECT_TRUE(unit.isLoaded());
}

TEST_F(AdUnits, AFullScreenAdTakesTheBackKeyWhichGivesUpNoReward) {
    LaunchToMenu(1);
    Note(FlowPort::OnAndroidBackButtonPress, "back");
    Note(AdManager::OnRewardedUserEarnedReward, "earned");
    AdManager::Rewarded_Show();
    RunSeconds(1);
    EXPECT_TRUE(Sees("Reward in 5 s"));
    EXPECT_ANY_THROW(Tap("Play"));
    // Pressed during the countdown, this is swallowed: the ad stays and the game hears nothing.
    Back();
    EXPECT_TRUE(SeesFullScreenAd());

    RunSeconds(5);
    // With the countdown over, this press closes the ad and still does not reach the game. Only
    // the third one does, hence a single "back" after "earned".
    Back();
    RunFrames(3);
    Back();
    EXPECT_THAT(TakeEvents(), ElementsAre("earned", "back"));
}

TEST_F(AdUnits, ThePlaceholdersFitBothWaysInEveryLanguage) {
    LaunchToLevel();
    const auto expectFit = [](const std::string& name) {
        for (const bool wide : {true, false}) {
            Resize(wide ? 960 : 540, wide ? 540 : 960);
            RunSeconds(0.8);
            using enum LanguageId;
            // English comes last, so the picture taken after the loop is in English and the next
            // round starts from it.
            for (const LanguageId language : {Spanish, French, German, Portuguese, Russian, English}) {
                Localization::ChangeLanguage(language);
                RunFrames();
                // Looks through the kept scene because the banner and the full screen ad both live
                // there.
                for (const Text* text : Scenes::Kept().GetAllInChildren<Text>()) {
                    EXPECT_FALSE(text->Overflows() || text->LacksGlyph()) << name << ": " << text->GetText();
                }
            }
            Shot(name + (wide ? "-wide" : "-upright"));
        }
    };
    AdManager::Banner_Show();
    expectFit("ad-banner");
    AdManager::Interstitial_LoadAd(true);
    expectFit("ad-interstitial");
    CloseAd();
    AdManager::Rewarded_Show();
    expectFit("ad-rewarded");
    // Together with the two waits of 0.8 seconds in the pass before, this makes over 5.6 seconds
    // since the show, enough to check the texts that follow the countdown.
    RunSeconds(4);
    expectFit("ad-rewarded-done");
}

using AdWorkerThread = AdUnits;

// Each noted event also checks that it arrives on the main thread, so the lists below test both
// the thread and the order.
TEST_F(AdWorkerThread, EveryKindOfCallbackReachesTheMainThreadInOrder) {
    Settings::Set("ads.worker_thread", true);
    Settings::Set("ads.countdown", 0.5);
    LaunchToLevel();

    Note(AdManager::OnBannerLoaded, "loaded");
    Note(AdManager::OnBannerPaidEvent, "paid");
    Note(AdManager::OnBannerOpening, "opening");
    Note(AdManager::OnBannerClosed, "closed");
    AdManager::Banner_Show();
    RunSeconds(1);
    Tap("Banner");
    CloseAd();
    // Taking the events empties the list, which lets the next kind of ad reuse the same labels.
    EXPECT_THAT(TakeEvents(), ElementsAre("loaded", "paid", "opening", "closed"));

    Note(AdManager::OnInterstitialLoaded, "loaded");
    Note(AdManager::OnInterstitialOpening, "opening");
    Note(AdManager::OnInterstitialAdDidRecordImpression, "impression");
    Note(AdManager::OnInterstitialPaidEvent, "paid");
    Note(AdManager::OnInterstitialClosed, "closed");
    AdManager::Interstitial_LoadAd(true);
    CloseAd();
    EXPECT_THAT(TakeEvents(), ElementsAre("loaded", "opening", "impression", "paid", "closed"));

    NoteRewarded();
    // The round without fill ends when loading stops, and the filled one when the ad is loaded.
    // The events of both are compared in one list.
    for (const bool fill : {false, true}) {
        Settings::Set("ads.fill", fill);
        AdManager::Rewarded_Show();
        // Polled in every frame, as by a screen that waits for it.
        RunUntil([] { return AdManager::Rewarded_isLoaded() || !AdManager::Rewarded_isLoading(); });
    }
    CloseAd();
    EXPECT_THAT(TakeEvents(), ElementsAre("started", "not loaded", "stopped", "started", "loaded", "stopped", "opening",
                                          "earned", "closed"));

    MakeRewardedInterstitial().Show();
    CloseAd();
    // This unit reports one dismissal as two "closed" events. The manager's signals noted above
    // add none, since it does not hold the unit.
    EXPECT_THAT(TakeEvents(), ElementsAre("earned", "closed", "closed"));
}

}  // namespace
}  // namespace corvel
