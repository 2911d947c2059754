/*
 * Decides when interstitials are loaded and shown. A move between scenes looks up a remote rule,
 * compares the player's level with it, picks the static or the video unit, and shows it if it is
 * loaded and the pause since the last ad is over. Meanwhile a timer loads units shortly before
 * that pause ends, so that a later move finds one ready. Showing and preloading keep separate due
 * times, both renewed when an ad ends.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/remote_config/RemoteConfigManager.h"
#include "core/time_system/TimeSystem.h"
#include "game/game_flow/LoadingScreenManager.h"
#include "game/profile/Profile.h"
#include "services/ads/AdManager.h"

namespace corvel {
namespace {

constexpr float loadingScreenPatience = 6;

/// The key of the rule for a move, the most exact first.
std::optional<std::string> RuleKey(const InterstitialChecks_RC& rules, const std::string& from, const std::string& to) {
    const std::string any = AdManager::INTS_CHECKS_ALL_SUFFIX;
    // A move from LEVELS to GAMEPLAY tries LEVELS_GAMEPLAY, then ALL_GAMEPLAY, then LEVELS_ALL.
    const std::array keys{fmt::format("{}_{}", from, to), fmt::format("{}_{}", any, to),
                          fmt::format("{}_{}", from, any)};
    for (const std::string& key : keys) {
        if (rules.IsInterstitialCheckKey(key)) return key;
    }
    return std::nullopt;
}

}  // namespace

bool AdManager::SetIntCheckScene(const std::string& newScene, bool ShowInterstitial, bool DontSet) {
    // Copied before the exchange below, as the rule is looked up by the scene being left.
    const std::string from = CURRENT_SCENE;
    // The move is recorded even if no rule allows an ad. `newScene` must not refer to LAST_SCENE,
    // which is overwritten here before the lookup; SetIntCheckToLastScene passes a copy for that.
    if (!DontSet) LAST_SCENE = std::exchange(CURRENT_SCENE, newScene);

    const Ref<InterstitialChecks_RC> rules = RemoteConfigManager::Interstitial_Checks();
    const std::optional<std::string> key = rules ? RuleKey(*rules, from, newScene) : std::nullopt;
    if (!key) return false;

    const InterstitialRule rule = rules->GetInterstitialCheckMin(*key);
    const int level = ProgressionLevel();
    // A negative Min turns the rule off, and a negative Video rules out the video unit. With Min 5
    // and Video 20, level 4 gets nothing, levels 5 to 19 the static unit, and level 20 the video.
    if (rule.Min < 0 || level < rule.Min) return false;
    return LaunchInterstitial_CheckTime(rule.Video >= 0 && level >= rule.Video, *key, ShowInterstitial);
}

bool AdManager::LaunchInterstitial_CheckTime(bool isVideo, const std::string& key, bool ShowAfterLoad) {
    const Ref<Ad_Video_Interstitial> unit = decideInterstitialInstance(isVideo);
    // Comes before the check of the pause, so a move that is too early still starts a load for a
    // later one. Only a unit that is already loaded gets past this line.
    if (!unit || unit->LoadAd(false) != LoadAdResponse::Loaded) return false;
    if (InterstitialTime >= DateTime::Now()) return false;
    if (!ShowAfterLoad) return true;

    LoadingScreenManager::TimeToWaitForInsterstitial = loadingScreenPatience;
    // Set before Show, because the close event clears it; set afterwards, it could outlast an ad
    // that had already closed.
    LoadingScreenManager::WaitInterstitial = true;
    gevent::ads::GEvent_Ads_AdOnIntCheck{.Key = key}.FireEvent();
    unit->Show();
    return true;
}

Ref<Ad_Video_Interstitial> AdManager::decideInterstitialInstance(bool isVideo) {
    return GetInterstitial(isVideo ? VIDEO_INTERSTITIAL : STATIC_INTERSTITIAL);
}

void AdManager::UpdateAdDateTime() {
    // With a pause of 60 seconds, an ad that ends at 10:00:00 holds the next back through
    // 10:01:00.
    InterstitialTime = DateTime::Now().AddSeconds(TIME_WITHOUT_AD());
}

int AdManager::TIME_WITHOUT_AD() {
    return RemoteConfigManager::AdsSettings()->TIME_WITHOUT_AD;
}

int AdManager::ProgressionLevel() {
    return Profile::TotalLevelID();
}

void AdManager::OnEnable() {
    AdManager_Template::OnEnable();
    // A new owner replaces the old one on each enable, so its listeners do not pile up.
    WhenAnAdEnds(pacingListeners.emplace(), UpdateAdDateTime);
}

void AdManager::OnDisable() {
    AdManager_Template::OnDisable();
    pacingListeners.reset();
    TimeSystem::OnTimerUpdate.Remove(this, &AdManager::PreloadUpdate);
}

void AdManager::WhenAnAdEnds(Object& owner, void (*listener)()) {
    // Takes any arguments, since the close event and the reward events pass different ones.
    const auto notify = [listener](const auto&... /*details*/) { listener(); };
    OnInterstitialClosed.Add(&owner, notify);
    OnRewardedUserEarnedReward.Add(&owner, notify);
    OnRewardedInterstitialUserEarnedReward.Add(&owner, notify);
}

Task AdManager::SetUpPreload() {
    // The pause and the rules are remote values, so nothing is timed before their first update.
    co_await Until([] { return RemoteConfigManager::firstUpdate; });
    co_await NextFrame();

    UpdatePreadAdDateTime();
    WhenAnAdEnds(*this, UpdatePreadAdDateTime);
    // The interval must not exceed the pause: with a pause of 3 seconds, 5 becomes 3.
    Preload_Interstitial_Frecuency = std::min(Preload_Interstitial_Frecuency, TIME_WITHOUT_AD());
    Preload_LastPreloadCheck = DateTime::Now();
    TimeSystem::OnTimerUpdate.Add(this, &AdManager::PreloadUpdate);
    DoPreload();
}

void AdManager::PreloadUpdate(DateTime now) {
    if ((now - Preload_LastPreloadCheck).TotalSeconds() <= Preload_Interstitial_Frecuency) return;
    Preload_LastPreloadCheck = now;
    DoPreload();
}

void AdManager::DoPreload() {
    const double pause = TIME_WITHOUT_AD();
    const DateTime lastAd = InterstitialTime_preload.AddSeconds(-pause);
    // With a pause of 60, loading starts 50 seconds after the last ad. With a pause of 8 the
    // margin would give a negative wait, so the check interval, at most 5, is used.
    const double wait =
        pause < Preload_Interstitial_Margin ? Preload_Interstitial_Frecuency : pause - Preload_Interstitial_Margin;
    if (std::trunc((DateTime::Now() - lastAd).TotalSeconds()) < wait) return;

    const auto preload = [](bool isVideo) {
        if (const Ref<Ad_Video_Interstitial> unit = decideInterstitialInstance(isVideo)) unit->LoadAd(false);
    };
    // The level decides which units are worth loading; both may be.
    const InterstitialNeeds needs = RemoteConfigManager::Interstitial_Checks()->HasToPreload(PreloadFromLevelID());
    if (needs.staticAd) preload(false);
    if (needs.video) preload(true);
}

void AdManager::UpdatePreadAdDateTime() {
    InterstitialTime_preload = DateTime::Now().AddSeconds(TIME_WITHOUT_AD());
}

}  // namespace corvel
