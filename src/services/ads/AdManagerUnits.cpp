/*
 * Builds the ad units of each kind from the settings and routes the manager's static calls to
 * them. GenerateDictionary hands each config list to Generate, which fills in the ids in use,
 * stores the accepted units by alias and notes the default one; each unit made then goes to Follow
 * and to analytics. The file-level Units objects hold the result: the Get functions search them by
 * alias, and the other static operations act on `first`. Before GenerateDictionary has run,
 * lookups report a missing dictionary and loads answer Error.
 */
#include <map>
#include <optional>
#include <vector>

#include "core/util/Trace.h"
#include "game/game_flow/GameFlow_Template.h"
#include "platform/Strings.h"
#include "services/ads/AdManager_Template.h"
#include "services/analytics/Analytics_Template.h"

namespace corvel {
namespace {

/// The units of one kind.
template <class Unit>
struct Units {
    /// None until the units are made.
    std::optional<std::map<std::string, Unit>> byAlias;
    Ref<Unit> first;

    // Returns null on a miss, after logging which kind it was: units not made yet, or made without
    // this alias. Callers have to check the result.
    Ref<Unit> Find(const std::string& alias, const char* noDictionary, const char* noAlias) {
        if (byAlias && byAlias->contains(alias)) return byAlias->at(alias);
        Trace::LogError(byAlias ? noAlias : noDictionary);
        return nullptr;
    }

    LoadAdResponse Load(bool showAfter) const { return first ? first->LoadAd(showAfter) : LoadAdResponse::Error; }
    bool IsLoaded() const { return first && first->isLoaded(); }
    bool IsLoading() const { return first && first->isLoading(); }
    void Show() const {
        if (first) first->Show();
    }
};

Units<Ad_Banner> banners;
Units<Ad_Video_Interstitial> interstitials;
Units<Ad_Video_Rewarded> rewardedVideos;
Units<Ad_Video_RewardedInterstitial> rewardedInterstitials;

// Without a GameFlow_Template instance no scene counts as refusing, so banners are allowed.
bool SceneRefusesBanner() {
    const Ref<GameFlow_Template> flow = GameFlow_Template::i();
    return flow && (flow->IsMenuScene() || flow->IsLoadingScene());
}

/// Answers whether the unit's id is one of the ad network's.
bool decideRealID(AdConfig& config) {
    config.Real_AdUnitID = config.AdUnitID_Android;
    config.Real_BidSlotID = config.BidSlotID_Android;
    if (config.AdType == Ad_Type::Banner) {
        const std::string& wide = config.BidSlotID_Android_728;
        // An empty wide slot falls back to the normal one: slots "a" and "" both become "a".
        // Ad_Banner asks for a bid only when both are filled, so this lets a banner with just the
        // normal slot take part.
        config.Real_BidSlotID_728 = wide.empty() ? config.Real_BidSlotID : wide;
    }
    if (Contains(config.Real_AdUnitID, "ad-unit-pub")) return true;

    Trace::LogErrorFormat(
        "Ads: AdUnitID for {0} Alias: {1} is NOT CORRECT! it has to start with 'ad-unit-pub'.\n Aborting this Ad "
        "Mediation...",
        NameOf(config.AdType), config.Alias);
    return false;
}

/// Gives the units that were made, in order.
template <class Unit, class Config>
std::vector<Unit*> Generate(Units<Unit>& units, std::vector<Config>& configs, Ad_Type type, bool consent) {
    // These pointers stay valid while later units are added, because std::map does not move its
    // elements.
    std::vector<Unit*> made;
    // Made even for an empty list, so that Find then reports an unknown alias and not a missing
    // dictionary.
    units.byAlias.emplace();
    for (Config& config : configs) {
        // Must come before decideRealID, which reads the type for the wide slot and for its
        // message.
        config.AdType = type;
        if (!decideRealID(config)) continue;
        // Builds the unit in place, and only if the alias is new. Aliases "x", "y", "x" with
        // accepted ids give two units; the third config is reported and skipped.
        const auto [entry, isNew] = units.byAlias->try_emplace(config.Alias);
        if (!isNew) {
            Trace::LogErrorFormat("Ads: {0} Alias: {1} is used twice. Skipping the second.", NameOf(type),
                                  config.Alias);
            continue;
        }
        Unit& unit = entry->second;
        // Enqueue is overloaded for Action and Task, so the lambda picks the one meant. Through it
        // the unit's callbacks are run by the manager's OnFrame.
        unit.Initialize(config, consent, [](Action action) { AdManager_Template::Enqueue(std::move(action)); });
        // Goes by place in the list, not by success: if the first config is refused, the kind gets
        // no default from the later ones.
        if (&config == &configs.front()) units.first = unit;
        made.push_back(&unit);
    }
    return made;
}

}  // namespace

void AdManager_Template::GenerateDictionary(bool consent) {
    for (auto* unit : Generate(banners, set->BannerConfigs, Ad_Type::Banner, consent)) {
        Follow(*unit);
        Analytics_Template::RegisterMediationAd_Banner(*unit);
    }
    for (auto* unit : Generate(interstitials, set->InterstitialConfigs, Ad_Type::Interstitial, consent)) {
        Follow(*unit);
        Analytics_Template::RegisterMediationAd_Interstitial(*unit);
    }
    for (auto* unit : Generate(rewardedVideos, set->RewardedConfigs, Ad_Type::Rewarded, consent)) {
        Follow(*unit);
        Analytics_Template::RegisterMediationAd_Rewarded(*unit);
    }
    for (auto* unit :
         Generate(rewardedInterstitials, set->RewardedInterstitialConfigs, Ad_Type::RewardedInterstitial, consent)) {
        Follow(*unit);
        Analytics_Template::RegisterMediationAd_RewardedInterstitial(*unit);
    }
}

Ref<Ad_Banner> AdManager_Template::GetBanner(const std::string& alias) {
    return banners.Find(alias, "Ads: ERROR NO BANNER DICTIONARY", "Ads: ERROR Alias is not on banner dictionary");
}

Ref<Ad_Video_Interstitial> AdManager_Template::GetInterstitial(const std::string& alias) {
    return interstitials.Find(alias, "Ads: ERROR NO INTERSTITIAL DICTIONARY",
                              "Ads: ERROR Alias is not on interstitial dictionary");
}

Ref<Ad_Video_Rewarded> AdManager_Template::GetRewarded(const std::string& alias) {
    return rewardedVideos.Find(alias, "Ads: ERROR NO REWARDED DICTIONARY",
                               "Ads: ERROR Alias is not on rewarded dictionary");
}

LoadAdResponse AdManager_Template::Banner_LoadAd(bool ShowAfterLoad) {
    return banners.Load(ShowAfterLoad);
}

bool AdManager_Template::Banner_isLoaded() {
    return banners.IsLoaded();
}

bool AdManager_Template::Banner_isLoading() {
    return banners.IsLoading();
}

bool AdManager_Template::Banner_Exists() {
    return banners.first && banners.first->Exists();
}

bool AdManager_Template::Banner_Shown() {
    return banners.first && banners.first->Shown();
}

float AdManager_Template::Banner_Height() {
    return banners.first ? banners.first->Banner_Height() : Ad_Banner::defaultHeight;
}

float AdManager_Template::Banner_Width() {
    return banners.first ? banners.first->Banner_Width() : 0;
}

void AdManager_Template::Banner_Show() {
    // A refused call is dropped, not kept for the next scene.
    if (!SceneRefusesBanner()) banners.Show();
}

void AdManager_Template::Banner_Hide() {
    if (banners.first) banners.first->Hide();
}

void AdManager_Template::SceneChanged(const std::string& /*oldScene*/, const std::string& /*newScene*/) {
    // The flow is asked about the scene, so the names are not needed. Leaving such a scene does
    // not bring the banner back here; that takes another show.
    if (SceneRefusesBanner()) Banner_Hide();
}

LoadAdResponse AdManager_Template::Interstitial_LoadAd(bool PlayAfterLoad) {
    return interstitials.Load(PlayAfterLoad);
}

bool AdManager_Template::Interstitial_isLoaded() {
    return interstitials.IsLoaded();
}

bool AdManager_Template::Interstitial_isLoading() {
    return interstitials.IsLoading();
}

void AdManager_Template::Interstitial_Show() {
    interstitials.Show();
}

LoadAdResponse AdManager_Template::Rewarded_LoadAd(bool PlayAfterLoad) {
    return rewardedVideos.Load(PlayAfterLoad);
}

bool AdManager_Template::Rewarded_isLoaded() {
    return rewardedVideos.IsLoaded();
}

bool AdManager_Template::Rewarded_isLoading() {
    return rewardedVideos.IsLoading();
}

void AdManager_Template::Rewarded_Show() {
    rewardedVideos.Show();
}

}  // namespace corvel
