/*
 * Loads a rewarded ad and turns the ad object's callbacks into events, while keeping a tally of
 * failed loads for whoever retries. LoadTheAd makes the object on first use, and AdLoaded or
 * AdFailedToLoad updates the tally before raising the outcome and then the stopped event.
 */
#include "services/ads/Ad_Video_Rewarded.h"

#include "core/util/Trace.h"
#include "engine/base/Time.h"

namespace corvel {

void Ad_Video_Rewarded::LoadTheAd() {
    if (!ad) NewInstance();
    ChangeThread(Bind(this, [this] { OnRewardedStartedLoading.Raise(*this); }));
    ad->Load(BuildRequest());
    Trace::Log("Ads: Cargando Rewarded...");
}

void Ad_Video_Rewarded::NewInstance() {
    ad = sdk::FullScreenAd::Create(sdk::AdFormat::Rewarded, ID);
    ad->listener = {
        .loaded = Relay(*this, [this] { AdLoaded(); }),
        .failedToLoad = Relay(*this, [this](const AdLoadError& error) { AdFailedToLoad(error); }),
        .opening = RelayEvent(*this, OnRewardedOpening),
        .closed = RelayEvent(*this, OnRewardedClosed),
        .paid = RelayEvent(*this, OnRewardedPaidEvent),
        .failedToShow = Relay(*this, [this](const AdShowError& error) { AdFailedToShow(error); }),
        .impression = RelayEvent(*this, OnRewardedAdDidRecordImpression),
        .earnedReward = RelayEvent(*this, OnRewardedUserEarnedReward),
    };
}

void Ad_Video_Rewarded::AdLoaded() {
    if (playOnLoad) Trace::Log("Ads: Visualizando Rewarded*");
    // Two failures and then a success take the tally through 1 and 2 back to 0, and a loaded
    // listener already reads 0.
    failedLoadsInARow = 0;
    CompleteLoad();
    OnRewardedLoaded.Raise(*this);
    OnRewardedStoppedLoading.Raise(*this);
}

void Ad_Video_Rewarded::AdFailedToLoad(const AdLoadError& error) {
    FailLoad("Ads: Rewarded Failed To Load: ", error);
    // Before the event, whose listeners schedule their retries by it.
    ++failedLoadsInARow;
    // Goes with the tally: listeners of the failure below may read both, so both are set before
    // the event.
    lastFailedLoadTime = Time::Now();
    OnRewardedFailedToLoad.Raise(*this, error);
    OnRewardedStoppedLoading.Raise(*this);
}

void Ad_Video_Rewarded::AdFailedToShow(const AdShowError& error) {
    Trace::LogError_NoReport(error.message);
    OnRewardedFailedToShow.Raise(*this, error);
}

}  // namespace corvel
