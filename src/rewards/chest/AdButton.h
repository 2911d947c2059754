#pragma once

#include "core/image_dictionary/ImageDictionary_Template.h"
#include "services/ads/Ad_Video_Rewarded.h"
#include "ui/kit/Place.h"

namespace corvel {

class Image;
class Text;
struct GEvent_ChestPopUp_Closed;

/// A level's button that pays coins for a video. It keeps one loading, and waits a while for one that is not ready.
class AdButton : public Component {
public:
    /// Shows it whatever the remote setting and the level.
    bool ForceActive = false;
    /// No "+" before the amount.
    bool NoPlus = false;
    /// What is seen of the button, on a node below this one.
    Ref<Node> MainPanel;
    /// Shown during the wait, in which its icon turns.
    Ref<Node> Loader;
    Ref<Node> iconLoading;
    Ref<Text> CoinsText;
    Ref<Image> RewardsImage;
    /// The picture is the one under "Money", if there is one.
    ImageSerDic ImageDic;
    /// The video that the player asked for did not come.
    Signal<> OnVideoError;

    static int RewardAmount();

    /// The click.
    void DoReward();
    void LoadAd() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SuscribeInitialListeners();
    /// Leaves the initial ones.
    void ResetListeners();
    void ResetListenersButReward();
    void ShowAd();
    void ActivateLoadingScreen();
    void DisableLoadingScreen();
    void StopWaiting();
    void GiveUp();
    Task TurnIcon();

    void RewardedFailedToLoad_listener(Ad_Video_Rewarded& unit, const AdLoadError& error);
    void RewardedLoaded_listener(Ad_Video_Rewarded& unit);
    void RewardedClosed_listener(Ad_Video_Rewarded& unit);
    void OnRewardFailedToLoadListener(Ad_Video_Rewarded& unit, const AdLoadError& error);
    void AutoLaunchReward_listener(Ad_Video_Rewarded& unit);
    void AutoCloseLoader_listener(Ad_Video_Rewarded& unit);
    void FailedToShow_listener(Ad_Video_Rewarded& unit, const AdShowError& error);
    void RewardCompleted_listener(Ad_Video_Rewarded& unit, const AdReward& reward);
    void OnChestPopupClosedListener(GEvent_ChestPopUp_Closed& event);

    /// Loads now if no pause is pending, or else once it ends.
    void LoadAfterThePause();
    /// When the pause after the unit's failed loads ends; no later than now if none is pending.
    double PauseEnd() const;

    Ref<Ad_Video_Rewarded> myRewarded;
    TaskHandle timeoutCor;
    TaskHandle rotatorCor;
    /// A load after a failure waits, twice as long after each further one up to a minute, until a load succeeds. A
    /// network that keeps refusing would otherwise be asked every frame, which drains the battery and invites it to
    /// throttle the other ads. The pause is worked out from the unit's count of failures, so that it outlasts the
    /// level whose button saw them, and a success from anywhere ends it.
    static constexpr float firstRetrySeconds = 2;
    static constexpr float longestRetrySeconds = 60;
    TaskHandle retryCor;
};

/// The button is named "CoinVideo", and is 150 across.
AdButton& AddAdButton(Node& parent, const kit::Place& place);

}  // namespace corvel
