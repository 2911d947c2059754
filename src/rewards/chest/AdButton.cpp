/*
 * Runs the button's rewarded video from loading to payment. While the button is shown, three
 * standing listeners keep the ad unit supplied, with growing pauses after failures. A click shows
 * a loaded video at once, or else puts up the loader and waits for one; the listeners for that
 * attempt are added per click and cleared before the next. An earned reward goes to
 * CurrencyAdsPopUp for payment, while a time-out, a failed load during the wait or a failed
 * showing ends in GiveUp, which raises OnVideoError.
 */
#include "rewards/chest/AdButton.h"

#include <algorithm>

#include "core/remote_config/RemoteConfigManager.h"
#include "engine/base/Time.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/ports/ChestPort.h"
#include "game/session/LevelSession.h"
#include "platform/Log.h"
#include "rewards/chest/CurrencyAdsPopUp.h"
#include "services/ads/AdManager_Template.h"
#include "services/analytics/Analytics.h"

namespace corvel {
namespace {

/// The value of `NO_COINS_BEHAVIOUR` that asks for the button.
constexpr int coinButtonBehaviour = 2;
// The button is first wanted on level 3, unless ForceActive is set.
constexpr int lastLevelWithout = 2;
constexpr float longestWait = 4;
constexpr float degreesPerSecond = 50;

bool IsWanted() {
    const auto flow = GameFlow_Template::i();
    return RemoteConfigManager::GamePlaySettings()->NO_COINS_BEHAVIOUR == coinButtonBehaviour && flow &&
           flow->CurrentSession && flow->CurrentSession->Parameters().ID > lastLevelWithout;
}

}  // namespace

int AdButton::RewardAmount() {
    return CurrencyAdsPopUp::CURRENCY_ADS_AMOUNT();
}

void AdButton::OnEnable() {
    // Only the panel below is switched, so this component stays enabled even when its button is
    // not wanted.
    MainPanel->SetActive(ForceActive || IsWanted());
    if (!MainPanel->IsActive()) return;

    myRewarded = AdManager_Template::GetRewarded("default");
    CoinsText->SetText((NoPlus ? "" : "+") + std::to_string(RewardAmount()));
    if (const Asset<Sprite>* coin = ImageDic.Find(RewardData::COINS_CURR_KEY)) RewardsImage->SetSprite(coin->Get());
    // Without an ad unit the button stays visible, and a click raises OnVideoError.
    if (!myRewarded) return;
    LoadAfterThePause();
    SuscribeInitialListeners();
}

void AdButton::OnDisable() {
    // Mirrors the early returns of OnEnable: with the panel hidden or no ad unit, nothing was
    // subscribed.
    if (!MainPanel->IsActive() || !myRewarded) return;
    Log::Warning("Unsuscribe AdButton listeners");
    ResetListeners();
    myRewarded->OnRewardedFailedToLoad.RemoveAll(this);
    myRewarded->OnRewardedClosed.RemoveAll(this);
    myRewarded->OnRewardedLoaded.Remove(this, &AdButton::RewardedLoaded_listener);
    Loader->SetActive(false);
}

void AdButton::LoadAd() const {
    // These checks let clicks, listeners and the retry timer all call this without starting a
    // second load.
    if (myRewarded && !myRewarded->isLoaded() && !myRewarded->isLoading()) myRewarded->LoadAd(false);
}

void AdButton::SuscribeInitialListeners() {
    myRewarded->OnRewardedFailedToLoad.AddUnique(this, &AdButton::RewardedFailedToLoad_listener);
    myRewarded->OnRewardedClosed.AddUnique(this, &AdButton::RewardedClosed_listener);
    myRewarded->OnRewardedLoaded.AddUnique(this, &AdButton::RewardedLoaded_listener);
}

void AdButton::ResetListeners() {
    ResetListenersButReward();
    myRewarded->OnRewardedUserEarnedReward.Remove(this, &AdButton::RewardCompleted_listener);
}

// Leaves the reward's listener in place, which lets DisableLoadingScreen put off its removal by a
// frame.
void AdButton::ResetListenersButReward() {
    myRewarded->OnRewardedLoaded.Remove(this, &AdButton::AutoLaunchReward_listener);
    myRewarded->OnRewardedClosed.Remove(this, &AdButton::AutoCloseLoader_listener);
    myRewarded->OnRewardedFailedToLoad.Remove(this, &AdButton::OnRewardFailedToLoadListener);
    myRewarded->OnRewardedFailedToShow.Remove(this, &AdButton::FailedToShow_listener);
}

void AdButton::DoReward() {
    if (!myRewarded) return OnVideoError.Raise();
    // Clears what an earlier attempt left behind; otherwise listeners would pile up and one video
    // could be paid more than once.
    ResetListeners();
    if (myRewarded->isLoaded()) {
        Analytics::FireAnalyticGameplayCoins();
        ShowAd();
    } else {
        // A click does not wait for the retry pause to end. If a load is already under way this
        // does nothing, and the wait is for that one.
        LoadAd();
        ActivateLoadingScreen();
    }
}

void AdButton::ShowAd() {
    // Subscribed before Show, so that no callback from it can be missed.
    myRewarded->OnRewardedClosed.Add(this, &AdButton::AutoCloseLoader_listener);
    myRewarded->OnRewardedUserEarnedReward.Add(this, &AdButton::RewardCompleted_listener);
    myRewarded->OnRewardedFailedToShow.Add(this, &AdButton::FailedToShow_listener);
    myRewarded->Show();
}

void AdButton::ActivateLoadingScreen() {
    myRewarded->OnRewardedFailedToLoad.Add(this, &AdButton::OnRewardFailedToLoadListener);
    myRewarded->OnRewardedLoaded.Add(this, &AdButton::AutoLaunchReward_listener);
    Loader->SetActive(true);
    // Ends an earlier wait first, or its time-out would cut this one short.
    StopWaiting();
    timeoutCor = After(Seconds(longestWait), [this] { GiveUp(); });
    rotatorCor = Start(TurnIcon());
}

void AdButton::DisableLoadingScreen() {
    ResetListenersButReward();
    StopWaiting();
    // Some ad networks tell of the reward just after the close.
    After(NextFrame(), [this] { ResetListeners(); });
    Loader->SetActive(false);
}

void AdButton::StopWaiting() {
    timeoutCor.Stop();
    rotatorCor.Stop();
}

// The load itself is not cancelled. A video that arrives late is no longer launched by itself, but
// is ready for the next click.
void AdButton::GiveUp() {
    DisableLoadingScreen();
    OnVideoError.Raise();
}

Task AdButton::TurnIcon() {
    while (true) {
        // Scaled by the frame time, so the icon turns equally fast at any frame rate.
        iconLoading->SetRotation(iconLoading->Rotation() + degreesPerSecond * Time::Delta());
        co_await NextFrame();
    }
}

void AdButton::LoadAfterThePause() {
    // Keeps at most one retry pending.
    retryCor.Stop();
    const double wait = PauseEnd() - Time::Now();
    if (wait <= 0) return LoadAd();
    retryCor = After(Seconds(static_cast<float>(wait)), [this] { LoadAd(); });
}

double AdButton::PauseEnd() const {
    const int failures = myRewarded->FailedLoadsInARow();
    if (failures == 0) return Time::Now();
    float pause = firstRetrySeconds;
    // Gives 2, 4, 8, 16 and 32 s after one to five failures; the sixth reaches 64, which is cut to
    // 60 below. The loop stops once the limit is reached, so a long run of failures cannot make
    // the number grow without end.
    for (int further = 1; further < failures && pause < longestRetrySeconds; ++further) pause *= 2;
    // Counted from the last failure, not from now, so enabling the button again does not restart
    // the pause.
    return myRewarded->LastFailedLoadTime() + std::min(pause, longestRetrySeconds);
}

void AdButton::RewardedFailedToLoad_listener(Ad_Video_Rewarded& /*unit*/, const AdLoadError& /*error*/) {
    // A failure of anyone's load lengthens the pause; the one retry that is pending moves to its new end.
    LoadAfterThePause();
}

void AdButton::RewardedLoaded_listener(Ad_Video_Rewarded& /*unit*/) {
    retryCor.Stop();
}

void AdButton::RewardedClosed_listener(Ad_Video_Rewarded& /*unit*/) {
    // A video can be shown once, so the next is fetched as soon as this one closes.
    LoadAd();
    DisableLoadingScreen();
}

void AdButton::OnRewardFailedToLoadListener(Ad_Video_Rewarded& /*unit*/, const AdLoadError& /*error*/) {
    GiveUp();
}

void AdButton::AutoLaunchReward_listener(Ad_Video_Rewarded& unit) {
    // Removes this listener too, so a later load cannot launch a video by itself. ShowAd adds
    // again what the showing needs.
    ResetListeners();
    // With the loader gone the player is no longer waiting, and a video must not break in.
    if (!unit.isLoaded() || !Loader->IsActive()) return;
    // Running out in the middle of the video, the time-out would take the reward's listener away.
    timeoutCor.Stop();
    ShowAd();
}

void AdButton::AutoCloseLoader_listener(Ad_Video_Rewarded& /*unit*/) {
    DisableLoadingScreen();
}

void AdButton::FailedToShow_listener(Ad_Video_Rewarded& /*unit*/, const AdShowError& /*error*/) {
    GiveUp();
}

void AdButton::RewardCompleted_listener(Ad_Video_Rewarded& unit, const AdReward& /*reward*/) {
    // Removed at the first call, so one showing pays once.
    unit.OnRewardedUserEarnedReward.Remove(this, &AdButton::RewardCompleted_listener);
    // Registered before the payment, so that a popup it brings up cannot close unnoticed.
    GEvent_ChestPopUp_Closed::RegisterListener(this, &AdButton::OnChestPopupClosedListener);
    CurrencyAdsPopUp::PayForVideo();
}

void AdButton::OnChestPopupClosedListener(GEvent_ChestPopUp_Closed& /*event*/) {
    GEvent_ChestPopUp_Closed::UnregisterListener(this, &AdButton::OnChestPopupClosedListener);
    // Unregistered above, so each payment brings the banner back once, a frame after the popup has
    // closed.
    After(NextFrame(), AdManager_Template::Banner_Show);
}

}  // namespace corvel
