/*
 * Plays a loaded ad to its end. Show uses up the ad, reports the opening, the impression and the
 * revenue, and takes the stage; the stage's callback then leads to Close, which reports the reward
 * and the closing. The setting `ads.show` picks how a show goes wrong.
 */
#include "sdk/ads/FullScreenAd.h"

#include "engine/Engine.h"
#include "engine/device/Settings.h"
#include "sdk/ads/AdCourier.h"
#include "sdk/ads/AdStage.h"

namespace corvel::sdk {
namespace {

constexpr float earlyCloseSeconds = 1;

void ReturnFromBackground() {
    Engine::NotifyPause(true);
    Engine::NotifyPause(false);
}

}  // namespace

std::shared_ptr<FullScreenAd> FullScreenAd::Create(AdFormat format, std::string unitId) {
    return std::shared_ptr<FullScreenAd>(new FullScreenAd(format, std::move(unitId)));
}

void FullScreenAd::LoadRewardedInterstitial(std::string unitId, const AdRequest& request, const LoadOutcome& outcome) {
    const auto ad = Create(AdFormat::RewardedInterstitial, std::move(unitId));
    ad->Request(request, [ad, outcome](const std::optional<AdLoadError>& error) {
        AdCourier::Notify(outcome, error ? nullptr : ad, error);
    });
}

void FullScreenAd::Show() {
    const std::string behaviour = Settings::Text("ads.show", "ok");
    // Comes before the other checks, so a show that fails with code 2 or 3 has used up its ad all
    // the same.
    if (!Consume()) return FailToShow(1, "No ad is loaded.");
    if (AdStage::IsTaken()) return FailToShow(2, "Another ad is on the screen.");
    if (behaviour == "fail") return FailToShow(3, "The ad could not be played.");

    Record("show");
    AdCourier::Notify(listener.opening);
    AdCourier::Notify(listener.impression);
    ReportRevenue();

    const bool isRewarded = Format() != AdFormat::Interstitial;
    const bool closesEarly = behaviour == "close_early";
    // A rewarded ad ignores "lose_close".
    const bool losesClose = behaviour == "lose_close" && !isRewarded;
    AdStage::Open(isRewarded ? Settings::Number("ads.countdown", 5) : 0, [=, self = shared_from_this()](bool watched) {
        // The last test matters when `ads.countdown` is shorter than the early close: the
        // countdown has then run out, but "close_early" must still earn nothing.
        self->Close(isRewarded && watched && !closesEarly, losesClose);
    });
    // Has to follow Open, since CloseAfter aims at the opening that is current when it is called.
    if (closesEarly) AdStage::CloseAfter(earlyCloseSeconds);
}

void FullScreenAd::Destroy() {
    Record("destroy");
    Consume();
}

void FullScreenAd::FailToShow(int code, const std::string& message) {
    Record("failed_show", {{"message", message}});
    AdCourier::Notify(listener.failedToShow, AdShowError{{code, message}});
}

// The reward is told at the close, so that the game does not hand it out unseen behind the ad.
void FullScreenAd::Close(bool earned, bool loseNotification) {
    Record("close", {{"earned", earned}});
    // The listener hears nothing of this close; the engine is told of a pause and a resume
    // instead.
    if (loseNotification) return AdCourier::After(0, ReturnFromBackground);

    const bool closesFirst = Settings::Flag("ads.closed_before_earned", false);
    if (closesFirst) AdCourier::Notify(listener.closed);
    if (earned) AdCourier::Notify(listener.earnedReward, AdReward{.type = "reward", .amount = 1});
    if (!closesFirst) AdCourier::Notify(listener.closed);
}

}  // namespace corvel::sdk
