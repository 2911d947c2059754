/*
 * Loads a rewarded interstitial through a static call that hands over an ad object on success.
 * TakeOutcome stores that object and hooks up its callbacks, and the unit counts as loaded for as
 * long as it holds it. A reward, a close or a failed show destroys the object through Drop, so the
 * next show needs a new load.
 */
#include "services/ads/Ad_Video_RewardedInterstitial.h"

#include "core/util/Trace.h"

namespace corvel {

void Ad_Video_RewardedInterstitial::LoadTheAd() {
    ChangeThread(Bind(this, [this] { OnRewardedInterstitialStartedLoading.Raise(*this); }));
    const auto outcome = [this](const auto& loaded, const auto& error) { TakeOutcome(loaded, error); };
    sdk::FullScreenAd::LoadRewardedInterstitial(ID, BuildRequest(), Relay(*this, outcome));
    Trace::Log("Ads: Cargando Interstitial Rewarded...");
}

void Ad_Video_RewardedInterstitial::TakeOutcome(const std::shared_ptr<sdk::FullScreenAd>& loaded,
                                                const std::optional<AdLoadError>& error) {
    if (error) {
        FailLoad("Ads: Rewarded Failed To Load: ", *error);
        OnRewardedInterstitialFailedToLoad.Raise(*this, *error);
    } else {
        // GetLoaded tests this pointer, so it is set, and its listener attached, before
        // CompleteLoad and the loaded event.
        ad = loaded;
        Listen();
        CompleteLoad();
        OnRewardedInterstitialLoaded.Raise(*this);
    }
    OnRewardedInterstitialStoppedLoading.Raise(*this);
}

void Ad_Video_RewardedInterstitial::Listen() {
    const Ref<sdk::FullScreenAd> which = ad.get();
    const auto earned = [this, which](const AdReward& reward) {
        // Dropped before the reward goes out, so a listener that asks GetLoaded gets false. The
        // Drop inside AdClosed then finds nothing of this ad left.
        Drop(which);
        OnRewardedInterstitialUserEarnedReward.Raise(*this, reward);
        AdClosed(which);
    };
    ad->listener = {
        .opening = RelayEvent(*this, OnRewardedInterstitialOpening),
        .closed = Relay(*this, [this, which] { AdClosed(which); }),
        .paid = RelayEvent(*this, OnRewardedInterstitialPaidEvent),
        .failedToShow = Relay(*this, [this, which](const AdShowError& error) { AdFailedToShow(which, error); }),
        .impression = RelayEvent(*this, OnRewardedInterstitialAdDidRecordImpression),
        .earnedReward = Relay(*this, earned),
    };
}

void Ad_Video_RewardedInterstitial::AdFailedToShow(Ref<sdk::FullScreenAd> which, const AdShowError& error) {
    Drop(which);
    Trace::LogError_NoReport(error.message);
    OnRewardedInterstitialFailedToShow.Raise(*this, error);
}

void Ad_Video_RewardedInterstitial::AdClosed(Ref<sdk::FullScreenAd> which) {
    Drop(which);
    OnRewardedInterstitialClosed.Raise(*this);
}

void Ad_Video_RewardedInterstitial::Drop(Ref<sdk::FullScreenAd> which) {
    // A late callback may come from an earlier ad: if A was dropped and B has loaded since, A's
    // close finds `which` unequal to B and leaves B alone, though AdClosed still raises its event.
    if (!ad || which != ad.get()) return;
    ad->Destroy();
    ad.reset();
}

}  // namespace corvel
