#pragma once

#include <optional>
#include <string>

#include "core/events/GEvent.h"
#include "platform/DateTime.h"
#include "services/ads/AdManager_Template.h"

namespace corvel {

namespace gevent::ads {

/// The pacing is about to show an interstitial.
struct GEvent_Ads_AdOnIntCheck : GEvent<GEvent_Ads_AdOnIntCheck> {
    /// Of the rule that allowed it.
    std::string Key;
};

}  // namespace gevent::ads

/// This game's ad manager. It paces interstitials: they come only at the start and at a move between the pacing scenes,
/// as the remote rules, the levels done and the time since the last ad allow.
class AdManager : public AdManager_Template {
public:
    static constexpr const char* INTS_CHECKS_SPLASH = "SPLASH";
    static constexpr const char* INTS_CHECKS_GAMEPLAY = "GAMEPLAY";
    static constexpr const char* INTS_CHECKS_LEVELS = "LEVELS";
    static constexpr const char* INTS_CHECKS_ROULETTE = "ROULETTE";
    /// Stands for any scene in the key of a rule.
    static constexpr const char* INTS_CHECKS_ALL_SUFFIX = "ALL";

    static constexpr const char* STATIC_INTERSTITIAL = "StaticInterstitial";
    static constexpr const char* VIDEO_INTERSTITIAL = "Video";
    static constexpr const char* INITIAL_INTERSTITIAL = "InitialInterstitial";

    static inline bool ShowInitInterstitial = true;

    void UpdateGDPR_PopUp(std::function<void(bool)> callback) override;

    /// For a returning player who has done enough levels.
    static bool HasInitialInterstitial();
    void Show_Initial_Interstitial(Action After) override;

    // Pacing (AdManagerPacing.cpp).

    /// Reports a move to a pacing scene, which is recorded unless `DontSet`. Answers whether an interstitial is due and
    /// loaded; with `ShowInterstitial` it is then shown, and `OnInterstitialClosed` will follow.
    static bool SetIntCheckScene(const std::string& newScene, bool ShowInterstitial, bool DontSet);
    static bool SetIntCheckToLastScene() { return SetIntCheckScene(std::string(LAST_SCENE), true, false); }
    static void SetForceLastScene(const std::string& scene) { LAST_SCENE = scene; }
    /// Starts the load of a unit that is idle, for a later check.
    static bool LaunchInterstitial_CheckTime(bool isVideo, const std::string& key, bool ShowAfterLoad);
    static Ref<Ad_Video_Interstitial> decideInterstitialInstance(bool isVideo);
    /// Holds the next interstitial back for `TIME_WITHOUT_AD` from now.
    static void UpdateAdDateTime();

    /// Seconds.
    static int TIME_WITHOUT_AD();
    static int ProgressionLevel();
    static int PreloadFromLevelID() { return ProgressionLevel(); }

protected:
    GDPRAnswerEnum GDPR_Profile() const override;
    void SetGDPR_Profile(GDPRAnswerEnum answer) override;
    void InfoToTheUser(const std::string& text) override;
    void SendErrorToUser(Ads_Error_Code code) override;
    void Load_Initial_Interstitial(Action done) override;
    Task _waitForInitialInterstitial(float timeout, Ref<Ad_Video_Interstitial> unit, Action After) override;
    void InitializeMediations(bool consent) override;
    void AfterMediations() override { Start(SetUpPreload()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    /// How long before the next interstitial is due the preloading starts, in seconds.
    static constexpr int Preload_Interstitial_Margin = 10;

    /// Empty when it does not apply.
    static Ref<Ad_Video_Interstitial> InitialUnit();

    /// Calls `listener` whenever an interstitial closes or a reward is earned, for as long as `owner` lives.
    static void WhenAnAdEnds(Object& owner, void (*listener)());
    Task SetUpPreload();
    void PreloadUpdate(DateTime now);
    static void DoPreload();
    static void UpdatePreadAdDateTime();

    static inline DateTime InterstitialTime;
    static inline std::string LAST_SCENE = INTS_CHECKS_SPLASH;
    static inline std::string CURRENT_SCENE = INTS_CHECKS_SPLASH;
    /// Seconds between two preload checks.
    static inline int Preload_Interstitial_Frecuency = 5;
    static inline DateTime InterstitialTime_preload;

    DateTime Preload_LastPreloadCheck;
    /// Owns the pacing's listeners while the manager is enabled.
    std::optional<Object> pacingListeners;
};

}  // namespace corvel
