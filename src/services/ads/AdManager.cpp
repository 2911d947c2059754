/*
 * Holds this game's side of the ad manager: consent, messages to the user, mediation set-up and
 * the interstitial at the start. The consent answer is kept in the profile. The initial unit is
 * first loaded, then awaited for a limited time and shown, and start-up goes on whether or not it
 * arrived.
 */
#include "services/ads/AdManager.h"

#include <utility>

#include "core/basic_tools/EuUserCheck.h"
#include "core/localization/Localization.h"
#include "core/remote_config/RemoteConfigManager.h"
#include "engine/base/Time.h"
#include "game/profile/Profile.h"
#include "sdk/ads/AdNetwork.h"
#include "ui/popups/PopUp.h"
#include "ui/toasts/Toast.h"

namespace corvel {
namespace {

constexpr float initialInterstitialSeconds = 8;

}  // namespace

void AdManager::UpdateGDPR_PopUp(std::function<void(bool)> callback) {
    // Any response other than Yes is stored as a No. The profile is updated before the callback
    // runs, so the callback already finds the new answer there.
    const auto answered = [this, callback = std::move(callback)](PopUpResponse response, float /*closingTime*/) {
        const bool consent = response == PopUpResponse::Yes;
        SetGDPR_Profile(consent ? GDPRAnswerEnum::AnswerYes : GDPRAnswerEnum::AnswerNo);
        Call(callback, consent);
    };
    PopUp::ShowPopUp("GDPR", Bind(this, answered));
}

bool AdManager::HasInitialInterstitial() {
    // All three conditions must hold. With a threshold of 5, a returning player at level 5
    // qualifies and one at level 4 does not.
    return ShowInitInterstitial && !Profile::instance()->NewProfile &&
           ProgressionLevel() >= RemoteConfigManager::AdsSettings()->THRLVL_INITIAL_INTERSTITIAL;
}

void AdManager::Show_Initial_Interstitial(Action After) {
    const Ref<Ad_Video_Interstitial> unit = InitialUnit();
    // Without a unit the continuation runs at once, so the start is not held up.
    if (!unit) return Call(After);
    WaitForInitialInterstitial(initialInterstitialSeconds, unit, std::move(After));
}

GDPRAnswerEnum AdManager::GDPR_Profile() const {
    return Profile::instance()->GDPRAnswer;
}

void AdManager::SetGDPR_Profile(GDPRAnswerEnum answer) {
    Profile::instance()->GDPRAnswer = answer;
}

void AdManager::InfoToTheUser(const std::string& text) {
    Toast::ShowToast(text);
}

void AdManager::SendErrorToUser(Ads_Error_Code code) {
    // Other error codes are not shown to the user.
    if (code == Ads_Error_Code::NoInternet) InfoToTheUser(Localization::Translate("<NET_ERROR>"));
}

void AdManager::Load_Initial_Interstitial(Action done) {
    if (const Ref<Ad_Video_Interstitial> unit = InitialUnit()) unit->LoadAd(false);
    // Does not wait for the load, which _waitForInitialInterstitial watches later.
    Call(done);
}

Task AdManager::_waitForInitialInterstitial(float timeout, Ref<Ad_Video_Interstitial> unit, Action After) {
    // Each pass waits a frame before it looks, so even a timeout of 0 costs one frame. With steady
    // frames of 0.5 seconds and a timeout of 8, it looks 17 times, for `waited` from 0 to 8.
    for (float waited = 0; waited <= timeout; waited += Time::Delta()) {
        co_await NextFrame();
        if (unit && unit->isLoaded()) {
            unit->Show();
            break;
        }
    }
    // Runs after a show as well as after a timeout, without waiting for the ad to close.
    Call(After);
}

void AdManager::InitializeMediations(bool consent) {
    const auto adapter = sdk::AdNetwork::Adapter;
    const char* consentText = consent ? "1" : "0";
    const bool inEu = EuUserCheck::isEuUser();

    adapter(1).Initialize();
    adapter(1).Set("has_user_consent", consent);
    adapter(2).Set("consent", consent);
    adapter(3).Set("subject_to_gdpr", inEu);
    adapter(3).Set("user_consent", consentText);
    adapter(4).Set("privacy.consent", consent);
    adapter(5).Set("gdpr_applies", inEu);
    adapter(5).Set("consent_string", consentText);
    // This adapter takes texts: a user in the EU who declined gives "true" and "0".
    adapter(6).Set("consent", Json::Object{{"gdpr_consent_available", inEu ? "true" : "false"}, {"gdpr", consentText}});
    adapter(7).Set("gdpr_consent", consent);
    adapter(7).Set("consent_string", "hgQznzMjtgnqlMpqrgd");
}

Ref<Ad_Video_Interstitial> AdManager::InitialUnit() {
    return HasInitialInterstitial() ? GetInterstitial(INITIAL_INTERSTITIAL) : nullptr;
}

}  // namespace corvel
