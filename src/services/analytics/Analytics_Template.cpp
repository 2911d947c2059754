/*
 * Sends analytics events and screen views for a game, driven by game events that it listens to
 * from Initialize until OnDisable. A listener picks a config and calls a LaunchEvent overload,
 * which applies the Use switch and, for `_x` configs, the saved count and group size. Send then
 * decides between plain and localized names, and LaunchEvent_ builds the name and parameters and
 * hands the logging to the service core. Screen views skip that path and go straight to the
 * analytics service.
 */
#include "services/analytics/Analytics_Template.h"

#include "core/localization/Localization.h"
#include "core/service_core/ServiceCore_Template.h"
#include "core/util/Trace.h"
#include "game/game_flow/GameFlowEvents.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/ports/NotificationsPort.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "sdk/analytics/AnalyticsService.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/EventName.h"
#include "services/share/ShareEvents.h"
#include "ui/FlowEvents.h"

namespace corvel {
namespace {

const std::string& LanguageCode() {
    return PrimaryCode(Localization::SelectedLanguage());
}

}  // namespace

void Analytics_Template::Initialize(std::shared_ptr<AnalyticsSettings> asset) {
    settings = std::move(asset);
    // Without settings no listener is registered, and so the listeners can use `settings`
    // unchecked.
    if (!settings) return Trace::LogError("ERROR: Analyitics Settings Asset is null o wrong Asset");
    GEvent_GF_NewUser::RegisterListener(this, &Analytics_Template::New_User_Listener);
    GEvent_GF_PlayerGoesIntoNewSession::RegisterListener(this, &Analytics_Template::PlayerGoesIntoSession_Listener);
    GEvent_GF_SceneChange::RegisterListener(this, &Analytics_Template::SceneChanged_Listener);
    GEvent_Share::RegisterListener(this, &Analytics_Template::Share_Listener);
    GEVent_Not_NotificationClicked::RegisterListener(this, &Analytics_Template::Notifications_Listener);
}

void Analytics_Template::OnDisable() {
    GEvent_GF_NewUser::UnregisterListener(this, &Analytics_Template::New_User_Listener);
    GEvent_GF_PlayerGoesIntoNewSession::UnregisterListener(this, &Analytics_Template::PlayerGoesIntoSession_Listener);
    GEvent_GF_SceneChange::UnregisterListener(this, &Analytics_Template::SceneChanged_Listener);
    GEvent_Share::UnregisterListener(this, &Analytics_Template::Share_Listener);
    GEVent_Not_NotificationClicked::UnregisterListener(this, &Analytics_Template::Notifications_Listener);
    // The ad subscriptions are shared by the program, so a component that is not the current
    // instance must not end them.
    if (IsInstance()) UnRegisterFromAds();
}

void Analytics_Template::LaunchEvent(SingleAnalyticConfig& config, std::optional<int> amount,
                                     const std::string& extraText) {
    if (config.Use) Send(config, {.amount = amount, .extraText = extraText});
}

void Analytics_Template::LaunchEvent(SingleAnalyticConfig_x& config, std::optional<int> amount, bool UseCounter,
                                     const std::string& extraText) {
    SerializedAmountOfAnalyticDictionary* counts = CountDictionary();
    if (!config.Use || !counts) return;
    // A level passed as 7 without the counter is saved as 7 itself; otherwise the saved count goes
    // up by one, say from 4 to 5. Saving comes before the group test, so skipped events still
    // count.
    const int count = amount && !UseCounter ? *amount : counts->ValueOr(config.UniqueID, 0) + 1;
    counts->Set(config.UniqueID, count);
    // With a GroupSize of 5, counts 5 and 10 are sent and 6 to 9 stop here. A size of 0 sends each
    // one and keeps the remainder from dividing by zero.
    if (config.GroupSize > 0 && count % config.GroupSize != 0) return;
    Send(config, {.amount = UseCounter ? count : amount, .extraText = extraText, .counted = true});
}

void Analytics_Template::LaunchEvent(SingleAnaltticConfig_SpecialGrouping& config, std::optional<int> amount,
                                     const std::string& group) {
    if (config.Use) Send(config, {.amount = amount, .group = group});
}

void Analytics_Template::Send(SingleAnalyticConfig& config, const EventDetails& details) {
    // Both sends two events, the plain name first and then the localized one.
    const bool both = config.Localize == AnalyticsLocalizeType::Both;
    if (both || config.Localize == AnalyticsLocalizeType::No) LaunchEvent_(config, details, false);
    if (both || config.Localize == AnalyticsLocalizeType::Yes) LaunchEvent_(config, details, true);
}

void Analytics_Template::LaunchEvent_(SingleAnalyticConfig& config, const EventDetails& details, bool localized) {
    const std::string name = BuildEventName(config, details, localized ? std::optional(LanguageCode()) : std::nullopt);
    Json::Object parameters;
    // A legacy config gets no amount parameter; its amount reaches BuildEventName all the same.
    if (details.amount && !config.LegacyAnalytic) parameters.emplace_back(config.ParameterName, *details.amount);
    // Captured by copy, so the action does not depend on these locals if it runs after the return.
    ServiceCore_Template::DoServiceCoreAction([=] { sdk::AnalyticsService::LogEvent(name, parameters); });
}

void Analytics_Template::SetScene(const std::string& sceneName, const std::string& className) {
    const Ref<GameFlow_Template> flow = GameFlow_Template::i();
    if (flow && flow->CurrentSession && flow->IsGameScene(sceneName)) {
        SetScene_ID(sceneName, flow->CurrentSession->Parameters().ID, className);
    } else {
        sdk::AnalyticsService::LogScreenView(sceneName, className);
    }
}

void Analytics_Template::SetScene_ID(const std::string& sceneName, int id, const std::string& className) {
    // With language code en, scene Game and id 37 this gives en_Game_0037; an id of more than four
    // digits is kept whole.
    sdk::AnalyticsService::LogScreenView(fmt::format("{}_{}_{:04}", LanguageCode(), sceneName, id), className);
}

void Analytics_Template::New_User_Listener(GEvent_GF_NewUser& /*event*/) {
    LaunchEvent(settings->NewUser);
}

void Analytics_Template::PlayerGoesIntoSession_Listener(GEvent_GF_PlayerGoesIntoNewSession& event) {
    for (SingleAnalyticConfig_x* config : {&settings->Level_1_X, &settings->Level_5_X, &settings->Level_10_X}) {
        if (!config->Covers(event.level_id)) continue;
        // The level id stands in for the count, so GroupSize applies to it: with 5, level 10 is
        // sent and level 11 is not.
        LaunchEvent(*config, event.level_id, false);
        break;
    }
    // Sent in addition to any level event, on each new session for which the profile reports the
    // game as beaten.
    if (Profile::instance() && Profile::instance()->GameBeated()) LaunchEvent(settings->LevelEndGame);
}

void Analytics_Template::SceneChanged_Listener(GEvent_GF_SceneChange& event) {
    SetScene(event.sceneName, "GameFlow");
}

void Analytics_Template::Share_Listener(GEvent_Share& /*event*/) {
    LaunchEvent(settings->Share);
}

void Analytics_Template::Notifications_Listener(GEVent_Not_NotificationClicked& event) {
    LaunchEvent(settings->NotificationClicked, std::nullopt, event.type);
}

}  // namespace corvel
