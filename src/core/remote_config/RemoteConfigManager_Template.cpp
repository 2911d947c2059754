/*
 * Runs the start of the remote configuration. `Initialize` loads the stored profile, then either
 * waits for the service's dependencies, with defaults filling the gaps meanwhile, or goes on to
 * the fetch. The coroutines hand over the defaults, fetch and activate; a failed handover or fetch
 * leads to `FinishOffline`. Both ways meet in `Init_RCMODELS`, which picks the models for the
 * static profile behind `Models()`.
 */
#include "core/remote_config/RemoteConfigManager_Template.h"

#include <utility>

#include "core/remote_config/RemoteConfigSettings.h"
#include "core/remote_config/RemoteConfig_Profile.h"
#include "core/service_core/ServiceCore_Template.h"
#include "core/util/Trace.h"

namespace corvel {
namespace {

constexpr double cacheHours = 12;

/// The oldest version of the game that may use the service's values.
int RemoteVersion() {
    // Without the key the result is 1, so a game with version code 1 or higher does not count as
    // too old.
    const std::string key = "LAST_APP_VERSION";
    if (RemoteConfigValues::KeyExists(key)) return RemoteConfigValues::GetValue<int>(key);
    Trace::LogError("RC: LAST_APP_VERSION DOES NOT EXIST! USING 1 AS APP VERSION! PLEASE SET A LAST_APP_VERSION");
    return 1;
}

// Holds the operation by reference, so it must outlive the wait; the callers keep it in their
// coroutine frame. Any state but `Running` ends the wait, so success has to be checked afterwards.
Waiter Ended(sdk::Operation& operation) {
    return Until([&operation] { return operation.Poll() != sdk::Progress::Running; });
}

}  // namespace

void RemoteConfigManager_Template::Initialize(std::shared_ptr<RemoteConfigSettings> settings, int versionCode,
                                              bool forceNewProfile, Action ready) {
    mySettings = settings ? std::move(settings) : std::make_shared<RemoteConfigSettings>();
    Profile_VersionCode = versionCode;
    ForceNewProfile = forceNewProfile;
    firstInitCallback = std::move(ready);
    OnUpdated.AddUnique(this, &RemoteConfigManager_Template::UpdateValues);
    // Must come before models are filled in, since `FillMissingModels` passes over the keys that
    // the stored profile already holds.
    LoadCacheData();

    if (!DependencyChecked()) {
        ServiceCore_Template::OnDependenciesValid.AddUnique(this,
                                                            &RemoteConfigManager_Template::InitializeRemoteConfig);
        // The game starts here on stored models and defaults, without waiting for the service.
        FillMissingModels(GetDefaults(*mySettings));
        CallOnce(firstInitCallback);
    } else if (!isRemoteConfigInitialized && !tried) {
        InitializeRemoteConfig();
    }
}

bool RemoteConfigManager_Template::DependencyChecked() {
    return ServiceCore_Template::DependenciesValid;
}

bool RemoteConfigManager_Template::SetSetting(const std::shared_ptr<RemoteConfigModel>& model) {
    Models().SetSetting(model);
    return true;
}

Json::Object RemoteConfigManager_Template::GetDefaults(const RemoteConfigSettings& settings) const {
    Json::Object defaults;
    // A number stays a number, so that the steps that build models, which take only texts, pass
    // over it.
    for (const auto& [key, value] : settings.DefaultsDictionary) {
        defaults.emplace_back(
            key, value.Type == RC_DefaultsValueTypes::Int ? Json(value.IntValue) : Json(value.StringValue));
    }
    return defaults;
}

RemoteConfig_Profile& RemoteConfigManager_Template::Models() {
    if (!Profile_RCSettings) Profile_RCSettings = std::make_shared<RemoteConfig_Profile>();
    return *Profile_RCSettings;
}

void RemoteConfigManager_Template::OnDisable() {
    // The signals are static and would otherwise still call this component.
    ServiceCore_Template::OnDependenciesValid.Remove(this, &RemoteConfigManager_Template::InitializeRemoteConfig);
    OnUpdated.Remove(this, &RemoteConfigManager_Template::UpdateValues);
}

void RemoteConfigManager_Template::LoadCacheData() {
    const auto fresh = std::make_shared<RemoteConfig_Profile>();
    // `ForceNewProfile` leaves the stored models unread, so the models come from the defaults or
    // the service.
    Profile_RCSettings = ForceNewProfile ? fresh : fresh->Load();
}

void RemoteConfigManager_Template::InitializeRemoteConfig() {
    // Unsubscribed first, so a second raise of the signal starts no second fetch.
    ServiceCore_Template::OnDependenciesValid.Remove(this, &RemoteConfigManager_Template::InitializeRemoteConfig);
    Start(SetDefaultsAndFetch(GetDefaults(*mySettings)));
}

// `defaults` is taken by value because the coroutine runs on after the caller's temporary is gone.
Task RemoteConfigManager_Template::SetDefaultsAndFetch(Json::Object defaults) {
    sdk::Operation handover = sdk::RemoteConfig::SetDefaults(defaults);
    co_await Ended(handover);
    if (handover.Poll() == sdk::Progress::Completed) {
        co_await WaitForFetching(sdk::RemoteConfig::Fetch(TimeSpan::FromHours(cacheHours)), std::move(defaults));
    } else {
        FinishOffline(defaults);
    }
}

Task RemoteConfigManager_Template::WaitForFetching(sdk::Operation fetch, Json::Object defaults) {
    Trace::Log("RemoteConfig configured! Updating...");
    tried = true;
    co_await Ended(fetch);
    if (fetch.Poll() != sdk::Progress::Completed) {
        Trace::Log(fetch.Poll() == sdk::Progress::Cancelled ? "RemoteConfig update task cancelled!"
                                                            : "RemoteConfig update task Faulted!");
        FinishOffline(defaults);
        co_return;
    }

    sdk::Operation activation = sdk::RemoteConfig::Activate();
    co_await Ended(activation);
    isRemoteConfigInitialized = true;
    // Has to precede the signal, so that listeners find the new models.
    Init_RCMODELS(false, defaults);
    // A listener's failure must not keep the game from starting.
    Contained("RemoteConfigManager.OnUpdated", [] { OnUpdated.Raise(); });
    CallOnce(firstInitCallback);
    Trace::Log("RemoteConfig Updated");
}

void RemoteConfigManager_Template::FinishOffline(const Json::Object& defaults) {
    Init_RCMODELS(true, defaults);
    CallOnce(firstInitCallback);
}

void RemoteConfigManager_Template::Init_RCMODELS(bool offline, const Json::Object& defaults) {
    const int remoteVersion = RemoteVersion();
    // With version code 40 and a service value of 42 the game is too old: a profile updated before
    // keeps its models and only gets the ones it lacks, without a save, while a new one is built
    // from the defaults and saved. At 42 or above the service's models are used.
    const bool appIsTooOld = Profile_VersionCode < remoteVersion;
    if (appIsTooOld && Models().UpdatedFirstTime) {
        Trace::LogWarningFormat("RC: App Version is {0}, but RC Version is {1}, NOT UPDATING!", Profile_VersionCode,
                                remoteVersion);
        FillMissingModels(defaults);
        return;
    }

    const ModelLists models = Get_RC_InitialSettings(defaults, offline);
    for (const auto& model : appIsTooOld ? models.fromDefaults : models.fromService) SetSetting(model);
    FillMissingModels(defaults);
    Models().UpdatedFirstTime = true;
    Models().Save();
}

auto RemoteConfigManager_Template::Get_RC_InitialSettings(const Json::Object& defaults, bool offline) const
    -> ModelLists {
    ModelLists models;
    for (const auto& [key, value] : defaults) {
        if (!value.IsString()) continue;
        const auto defaultModel = Deserialize_RCModel(key, value.AsString());
        // `GetValue` itself falls back to the settings' default when the service lacks the key.
        auto serviceModel = Deserialize_RCModel(key, GetValue<std::string>(key));
        // Offline, the default stands in for an unreadable text. Online, such a text adds nothing
        // to the list, so a model already in the profile stays.
        if (!serviceModel && offline) serviceModel = defaultModel;
        if (serviceModel) models.fromService.push_back(serviceModel);
        if (defaultModel) models.fromDefaults.push_back(defaultModel);
    }
    return models;
}

void RemoteConfigManager_Template::FillMissingModels(const Json::Object& defaults) const {
    for (const auto& [key, value] : defaults) {
        if (value.IsString() && !Models().HoldsModel(key)) SetSetting(Deserialize_RCModel(key, value.AsString()));
    }
}

}  // namespace corvel
