/*
 * Keeps the status labels and buttons of the ad test scene in step with the ad manager. The
 * manager's state is turned into a Status, which ShowOn then applies to one label and two buttons.
 * Refreshes come from the manager's events, from the tester's presses and from a loop that runs
 * each second. No status is stored between refreshes, so repeating one does no harm.
 */
#include "debug/ad_test/TestAds.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "services/ads/AdManager.h"

namespace corvel {
namespace {

// Both flags are false unless named. No status built here sets both, which lets the load and show
// buttons share one place on the card.
struct Status {
    const char* text;
    Color color;
    bool canLoad = false;
    bool canShow = false;

    void ShowOn(Text& label, Node& loadButton, Node& showButton) const {
        label.SetText(text);
        label.SetColor(color);
        loadButton.SetActive(canLoad);
        showButton.SetActive(canShow);
    }
};

// Neither flag is set, so both buttons are hidden while a load runs.
constexpr Status loading{"Loading...", TestAds::yellow};

// The order matters: existence is asked first, then loading, and only then whether it is shown. A
// shown banner keeps canShow, because the same button also hides it.
Status StatusOfBanner() {
    if (!AdManager::Banner_Exists()) return {.text = "No Instance", .color = TestAds::red, .canLoad = true};
    if (AdManager::Banner_isLoading()) return loading;
    if (AdManager::Banner_Shown()) return {.text = "Shown", .color = TestAds::green, .canShow = true};
    return {.text = "Hidden", .color = TestAds::yellow, .canShow = true};
}

// A loaded ad wins over a running load. Loaded and loading gives "Ready" in magenta, loaded alone
// "Ready" in green, loading alone "Loading...", and neither gives "No Ad" with the load button.
Status StatusOfVideo(bool isLoaded, bool isLoading) {
    if (isLoaded) return {.text = "Ready", .color = isLoading ? TestAds::magenta : TestAds::green, .canShow = true};
    return isLoading ? loading : Status{.text = "No Ad", .color = TestAds::red, .canLoad = true};
}

}  // namespace

void TestAds::Listen() {
    // The handlers are registered under this object's address, and OnDisable resets it. A further
    // call to Listen would replace it with a new one.
    Object* owner = &listeners.emplace();
    const auto report = [this, owner](auto& event, void (TestAds::*refresh)(), const char* line) {
        // The generic parameter pack accepts whatever arguments an event sends and ignores them,
        // so one helper fits events of different signatures.
        event.Add(owner, [this, refresh, line](auto&&...) {
            AddLine(line);
            (this->*refresh)();
        });
    };

    const auto banner = &TestAds::RefreshBanner;
    report(AdManager::OnBannerLoaded, banner, "Banner Loaded");
    report(AdManager::OnBannerFailedToLoad, banner, "Banner Failed To Load");
    report(AdManager::OnBannerClosed, banner, "Banner Closed");
    report(AdManager::OnBannerPaidEvent, banner, "Banner PaidEvent");
    report(AdManager::OnBannerOpening, banner, "Banner Openning");

    const auto interstitial = &TestAds::RefreshInterstitial;
    report(AdManager::OnInterstitialLoaded, interstitial, "Interstitial Loaded");
    report(AdManager::OnInterstitialOpening, interstitial, "Interstitial Opening");
    report(AdManager::OnInterstitialPaidEvent, interstitial, "Interstitial Leaving App");
    report(AdManager::OnInterstitialFailedToLoad, interstitial, "Interstitial Failed To Load");
    report(AdManager::OnInterstitialClosed, interstitial, "Interstitial Closed");

    const auto rewarded = &TestAds::RefreshRewarded;
    report(AdManager::OnRewardedLoaded, rewarded, "Rewarded Loaded");
    report(AdManager::OnRewardedUserEarnedReward, rewarded, "Rewarded Rewarded: COMPLETED");
    report(AdManager::OnRewardedFailedToLoad, rewarded, "Rewarded Failed To Load");
    report(AdManager::OnRewardedClosed, rewarded, "Rewarded Closed");
    report(AdManager::OnRewardedPaidEvent, rewarded, "Rewarded Leaving Application");
    report(AdManager::OnRewardedOpening, rewarded, "Rewarded Opening");
    report(AdManager::OnRewardedStartedLoading, rewarded, "Rewarded UPDATE UI IsLoading");
    report(AdManager::OnRewardedStoppedLoading, rewarded, "Rewarded UPDATE UI IsNotLoading");
    // The spinner follows these two events alone; the refreshes do not touch it.
    AdManager::OnRewardedStartedLoading.Add(owner, [this](auto&) { Rewarded_LoadingVisuals->SetActive(true); });
    AdManager::OnRewardedStoppedLoading.Add(owner, [this](auto&) { Rewarded_LoadingVisuals->SetActive(false); });
}

// The loop has no end of its own. It refreshes before it waits, and picks up changes of state that
// come without an event.
Task TestAds::RefreshEverySecond() {
    for (;;) {
        RefresAllStatus(false);
        co_await RealSeconds(1);
    }
}

void TestAds::RefresAllStatus(bool nextFrame) {
    if (nextFrame) {
        // Two nested waits make the two frames. The inner call passes false, so it refreshes
        // directly and does not wait again.
        After(NextFrame(), [this] { After(NextFrame(), [this] { RefresAllStatus(false); }); });
        return;
    }
    RefreshBanner();
    RefreshInterstitial();
    RefreshRewarded();
}

void TestAds::RefreshBanner() {
    StatusOfBanner().ShowOn(*BannerStatus, *Banner_LoadAd_Button, *Banner_Show_Button);
}

// Only the load and show buttons follow the status; the button that does both is not switched
// here.
void TestAds::RefreshInterstitial() {
    StatusOfVideo(AdManager::Interstitial_isLoaded(), AdManager::Interstitial_isLoading())
        .ShowOn(*InterstitialStatus, *Interstitial_LoadAd_Button, *Interstitial_Show_Button);
}

void TestAds::RefreshRewarded() {
    StatusOfVideo(AdManager::Rewarded_isLoaded(), AdManager::Rewarded_isLoading())
        .ShowOn(*RewardedStatus, *Rewarded_LoadAd_Button, *Rewarded_Show_Button);
}

}  // namespace corvel
