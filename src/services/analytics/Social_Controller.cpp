/*
 * Passes the game's level and shop events on to the social network, and tells it when the game
 * becomes active. `SocialInitializer` installs the `SocialLink` through which users of
 * `SocialEvents` reach the controller, then adds the component and calls back.
 */
#include "services/analytics/Social_Controller.h"

#include <fmt/core.h>

#include "game/profile/SocialEvents.h"
#include "sdk/social/SocialNetwork.h"

namespace corvel {
namespace {

using sdk::SocialNetwork;

class SocialLink : public SocialEvents {
public:
    void LogAchieveLevelEvent(float level) override { Social_Controller::LogAchieveLevelEvent(level); }
};

}  // namespace

void Social_Controller::LogAchieveLevelEvent(float level) {
    // The level goes out twice, as the event's number and as a text parameter.
    SocialNetwork::LogAppEvent("social_level_achieved", level, {{"social_level", fmt::format("{}", level)}});
}

void Social_Controller::LogViewContentEvent(const std::string& contentId, const std::string& currency, double price) {
    SocialNetwork::LogAppEvent(
        "social_content_view", static_cast<float>(price),
        {{"social_content_type", "IAP"}, {"social_content_id", contentId}, {"social_currency", currency}});
}

void Social_Controller::OnPause(bool paused) {
    if (!paused) Activate();
}

void Social_Controller::Activate() {
    if (SocialNetwork::IsInitialized()) {
        SocialNetwork::ActivateApp();
    } else {
        // Activation is handed over as the callback, since the network is not initialized yet at
        // this point.
        SocialNetwork::Initialize(SocialNetwork::ActivateApp);
    }
}

void SocialInitializer::Initialize(const VortanInitParameters& parameters) {
    SocialEvents::InstallNew<SocialLink>();
    parameters.gameObject->Add<Social_Controller>();
    Call(parameters.Callback);
}

}  // namespace corvel
