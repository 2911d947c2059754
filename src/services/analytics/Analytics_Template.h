#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/util/Singleton.h"
#include "game/profile/ProfileRecords.h"
#include "sdk/ads/AdValues.h"

namespace corvel {

class Ad_Banner;
class Ad_Video;
class Ad_Video_Interstitial;
class Ad_Video_Rewarded;
class Ad_Video_RewardedInterstitial;
struct AnalyticsSettings;
struct EventDetails;
struct GEvent_GF_NewUser;
struct GEvent_GF_PlayerGoesIntoNewSession;
struct GEvent_GF_SceneChange;
struct GEVent_Not_NotificationClicked;
struct GEvent_Share;
struct SingleAnaltticConfig_SpecialGrouping;
struct SingleAnalyticConfig;
struct SingleAnalyticConfig_x;

/// Turns what happens in any level game into named events for the analytics service. They wait for the service's
/// dependency check; screen views and paid impressions do not.
class Analytics_Template : public SingletonPersistant<Analytics_Template> {
public:
    static constexpr const char* prefsPathFromResources = "AnalyticsSettings";

    /// Starts to listen. Without settings it reports an error, and no configured event is ever sent.
    virtual void Initialize(std::shared_ptr<AnalyticsSettings> asset);

    static void LaunchEvent(SingleAnalyticConfig& config, std::optional<int> amount = {},
                            const std::string& extraText = {});
    /// With `UseCounter`, or without an amount, the counter goes up by one; otherwise it becomes the amount.
    void LaunchEvent(SingleAnalyticConfig_x& config, std::optional<int> amount, bool UseCounter,
                     const std::string& extraText = {});
    static void LaunchEvent(SingleAnaltticConfig_SpecialGrouping& config, std::optional<int> amount,
                            const std::string& group);

    /// Reports a screen view. A level's has the language and the level in its name: "EN_CorvelGame_0007".
    virtual void SetScene(const std::string& sceneName, const std::string& className);
    virtual void SetScene_ID(const std::string& sceneName, int id, const std::string& className);

    // The ad manager registers every unit that it makes (AnalyticsAds.cpp).

    static void RegisterMediationAd_Banner(Ad_Banner& unit);
    static void RegisterMediationAd_Interstitial(Ad_Video_Interstitial& unit);
    static void RegisterMediationAd_Rewarded(Ad_Video_Rewarded& unit);
    static void RegisterMediationAd_RewardedInterstitial(Ad_Video_RewardedInterstitial& unit);
    static void UnRegisterFromAds();
    static void AdImpresion(const Ad_Video& unit, const sdk::AdPaidValue& value);

protected:
    /// Null while there is nowhere to count.
    virtual SerializedAmountOfAnalyticDictionary* CountDictionary() = 0;

    virtual void New_User_Listener(GEvent_GF_NewUser& event);
    virtual void PlayerGoesIntoSession_Listener(GEvent_GF_PlayerGoesIntoNewSession& event);
    virtual void SceneChanged_Listener(GEvent_GF_SceneChange& event);
    virtual void Share_Listener(GEvent_Share& event);
    virtual void Notifications_Listener(GEVent_Not_NotificationClicked& event);

    virtual void IntersitialOpeningEvent() {}
    virtual void RewardedCompleted() {}
    virtual void BannerPaidEvent() {}
    virtual void InterstitialPaidEvent() {}
    virtual void RewardedPaidEvent() {}
    virtual void RewardedInterstitialPaidEvent() {}

    void OnDisable() override;

    std::shared_ptr<AnalyticsSettings> settings;

private:
    /// Sends the event once or twice, as its `Localize` says.
    static void Send(SingleAnalyticConfig& config, const EventDetails& details);
    static void LaunchEvent_(SingleAnalyticConfig& config, const EventDetails& details, bool localized);
};

}  // namespace corvel
