/*
 * Turns hint, roulette and ad-check events of the game into analytics events, and offers static
 * calls for screens to send theirs. The hint and roulette listeners pick a config from the
 * settings by the event's type string and pass it to LaunchEvent of the base class. Opened
 * interstitials and earned rewards arrive instead through two overrides, and their running counts
 * live in the player's profile.
 */
#include "services/analytics/Analytics.h"

#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/ports/RoulettePort.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "play/PlayEvents.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsSettings.h"

namespace corvel {
namespace {

using gevent::ads::GEvent_Ads_AdOnIntCheck;

// No flow or no session counts as not a word level, so a hint of type "Hint" taken then goes out
// as HintNormalCorvel.
bool IsWordLevel() {
    const Ref<GameFlow_Template> flow = GameFlow_Template::i();
    return flow && flow->CurrentSession && flow->CurrentSession->Parameters().IsWordGame;
}

}  // namespace

void Analytics::Initialize(std::shared_ptr<AnalyticsSettings> asset) {
    Analytics_Template::Initialize(std::move(asset));
    // The listeners below use `settings` without a check, which holds because they are registered
    // after this one.
    if (!settings) return;
    GEvent_Controller_HintTaken::RegisterListener(this, &Analytics::Hint_Taken_Listener);
    GEvent_PopUpRoulette_Rewarded::RegisterListener(this, &Analytics::OnRouletterewardedShowedListener);
    GEvent_Ads_AdOnIntCheck::RegisterListener(this, &Analytics::int_check_Ad_listener);
}

void Analytics::OnDisable() {
    Analytics_Template::OnDisable();
    GEvent_Controller_HintTaken::UnregisterListener(this, &Analytics::Hint_Taken_Listener);
    GEvent_PopUpRoulette_Rewarded::UnregisterListener(this, &Analytics::OnRouletterewardedShowedListener);
    GEvent_Ads_AdOnIntCheck::UnregisterListener(this, &Analytics::int_check_Ad_listener);
}

void Analytics::Fire(SingleAnalyticConfig AnalyticsSettings::* event) {
    // The instance is held as the base type, so the cast also yields null when some other
    // component is in place.
    const auto* analytics = dynamic_cast<Analytics*>(i().Get());
    if (analytics && analytics->settings) LaunchEvent(*analytics->settings.*event);
}

void Analytics::FireAnalyticGameplayCoins() {
    Fire(&AnalyticsSettings::RewardedGameplayCoins);
}

void Analytics::FireAnalyticPopupCoins() {
    Fire(&AnalyticsSettings::RewardedPopupCoins);
}

void Analytics::FireAnalyticOpenShop() {
    Fire(&AnalyticsSettings::OpenShop);
}

void Analytics::FireAnalyticRateYes() {
    Fire(&AnalyticsSettings::RateYes);
}

void Analytics::FireAnalyticRateNo() {
    Fire(&AnalyticsSettings::RateNo);
}

void Analytics::FireAnalyticRateExit() {
    Fire(&AnalyticsSettings::RateExit);
}

SerializedAmountOfAnalyticDictionary* Analytics::CountDictionary() {
    // Without a profile there is nowhere to keep counts, and the base class then sends no counted
    // event.
    return Profile::instance() ? &Profile::instance()->AnalyticsCount() : nullptr;
}

void Analytics::IntersitialOpeningEvent() {
    if (settings) CountWithinRange(settings->Interstitial_X);
}

void Analytics::RewardedCompleted() {
    if (settings) CountWithinRange(settings->Rewarded_X);
}

void Analytics::CountWithinRange(SingleAnalyticConfig_x& config) {
    SerializedAmountOfAnalyticDictionary* counts = CountDictionary();
    if (!counts) return;
    const int count = counts->ValueOr(config.UniqueID, 0);
    counts->Set(config.UniqueID, count);
    // The stored count is tested before this ad is added to it; LaunchEvent adds it and saves the
    // sum. With the event in use, a stored 4 within the range becomes 5, and outside the range the
    // count stays as it is.
    if (config.Covers(count)) LaunchEvent(config, std::nullopt, true);
}

void Analytics::Hint_Taken_Listener(GEvent_Controller_HintTaken& event) {
    const std::string& type = event.Hint_Type;
    if (type == "Hint") LaunchEvent(IsWordLevel() ? settings->HintNormal : settings->HintNormalCorvel);
    if (type == "Bullseye") LaunchEvent(settings->HintBulleyes);
    if (type == "Rocket") LaunchEvent(settings->HintRocket);
    if (type == "Bees") LaunchEvent(settings->HintButterfly);
}

void Analytics::OnRouletterewardedShowedListener(GEvent_PopUpRoulette_Rewarded& event) {
    // A type that matches none of these strings sends nothing.
    const std::string& type = event.rewardType;
    if (type == "Money") LaunchEvent(settings->RouletteRewardedMoney);
    if (type == "Hint") LaunchEvent(settings->RouletteRewardedNormal);
    if (type == "Bullseye") LaunchEvent(settings->RouletteRewardedBulleyes);
    if (type == "Rocket") LaunchEvent(settings->RouletteRewardedRocket);
    if (type == "Bees") LaunchEvent(settings->RouletteRewardedButterfly);
}

void Analytics::int_check_Ad_listener(GEvent_Ads_AdOnIntCheck& event) {
    // The key goes in as the group, not as an amount.
    LaunchEvent(settings->Insterstitial_Show, std::nullopt, event.Key);
}

}  // namespace corvel
