#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/util/Singleton.h"
#include "game/profile/ProfileRecords.h"
#include "services/ads/AdEvents.h"

namespace corvel {

namespace gevent::ads {
struct GEvent_Ad_WaitFor;
}

enum class Ads_Error_Code { NoInternet = 0 };

/// Settles the player's consent, starts the ad network, makes the ad units, and is the way to them. The static
/// operations act on the default unit of their kind, and are harmless without one.
class AdManager_Template : public SingletonPersistant<AdManager_Template>, public AdEvents {
public:
    static constexpr const char* prefsPathFromResources = "AdSettings";

    /// The ad network has started. No unit loads before.
    static inline bool Initialized = false;
    static inline Signal<> OnAppUnpaused;

    /// `callback` runs once the units exist, or at once without settings. Consent is then fixed for the run.
    void Initialize(std::shared_ptr<AdSettings> mySettings, Action callback);

    /// Asks for consent and stores the answer. `callback` may be empty.
    virtual void UpdateGDPR_PopUp(std::function<void(bool)> callback) = 0;
    /// Runs `After` once, without waiting for the ad to close.
    virtual void Show_Initial_Interstitial(Action After) = 0;
    /// Shows the unit if it is loaded within that time. Runs `After` either way.
    static void WaitForInitialInterstitial(float seconds, Ref<Ad_Video_Interstitial> unit, Action After);

    // The units (AdManagerUnits.cpp). An unknown alias is reported, and gives none.

    static Ref<Ad_Banner> GetBanner(const std::string& alias);
    static Ref<Ad_Video_Interstitial> GetInterstitial(const std::string& alias);
    static Ref<Ad_Video_Rewarded> GetRewarded(const std::string& alias);

    static LoadAdResponse Banner_LoadAd(bool ShowAfterLoad);
    static bool Banner_isLoaded();
    static bool Banner_isLoading();
    static bool Banner_Exists();
    static bool Banner_Shown();
    static float Banner_Height();
    static float Banner_Width();
    /// Refused in the menu and in the loading scene, and a banner that is up does not follow the player there.
    static void Banner_Show();
    static void Banner_Hide();

    static LoadAdResponse Interstitial_LoadAd(bool PlayAfterLoad);
    static bool Interstitial_isLoaded();
    static bool Interstitial_isLoading();
    static void Interstitial_Show();

    static LoadAdResponse Rewarded_LoadAd(bool PlayAfterLoad);
    static bool Rewarded_isLoaded();
    static bool Rewarded_isLoading();
    static void Rewarded_Show();

    static void SendInfoToUser(const std::string& text);
    static void SendErrortoUser(Ads_Error_Code code);

    /// Safe from any thread. The manager's next step runs what is queued, in order, and whatever that queues.
    static void Enqueue(Action action);
    static void Enqueue(Task routine);

protected:
    virtual GDPRAnswerEnum GDPR_Profile() const = 0;
    virtual void SetGDPR_Profile(GDPRAnswerEnum answer) = 0;
    virtual void InfoToTheUser(const std::string& text) = 0;
    virtual void SendErrorToUser(Ads_Error_Code code) = 0;
    virtual void BidderSetUp(bool consent);
    virtual void Load_Initial_Interstitial(Action done) = 0;
    virtual Task _waitForInitialInterstitial(float timeout, Ref<Ad_Video_Interstitial> unit, Action After) = 0;
    virtual void InitializeMediations(bool consent) = 0;
    virtual void AfterMediations() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPause(bool paused) override;

private:
    static void StartNetwork(Action started);
    void ContinueInitialization(bool consent);
    Task OfflineInitialization(bool consent);
    void AfterSdkInit(bool consent);
    void GenerateDictionary(bool consent);
    void SceneChanged(const std::string& oldScene, const std::string& newScene);
    void WaitFor(gevent::ads::GEvent_Ad_WaitFor& request);

    std::shared_ptr<AdSettings> set;
    Action finishInitCallback;
};

}  // namespace corvel
