#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/remote_config/RemoteConfigValues.h"
#include "engine/base/Signal.h"
#include "engine/json/Json.h"
#include "engine/scene/Component.h"
#include "sdk/remote_config/RemoteConfig.h"

namespace corvel {

class RemoteConfigModel;
class RemoteConfig_Profile;

/// Brings the models up to date, once a run: loads those of the last run, fetches the service's values, rebuilds the
/// models from them unless they are meant for a later version of the game, and saves them for the next run.
class RemoteConfigManager_Template : public Component, public RemoteConfigValues {
public:
    /// Raised when fetched values were activated and the models rebuilt; not in a run whose fetch fails.
    static inline Signal<> OnUpdated;
    /// These turn true just before `OnUpdated` is raised, and as it is raised.
    static inline bool isRemoteConfigInitialized = false;
    static inline bool firstUpdate = false;
    /// A fetch was started in this run.
    static inline bool tried = false;

    /// `ready` runs once, when every key with a readable default has its model, whatever became of the fetch.
    void Initialize(std::shared_ptr<RemoteConfigSettings> settings, int versionCode, bool forceNewProfile,
                    Action ready);

    /// Whether the service may be used.
    static bool DependencyChecked();
    /// Makes the model the current one of its key.
    static bool SetSetting(const std::shared_ptr<RemoteConfigModel>& model);

    /// Every key with its default, a whole number or a text.
    virtual Json::Object GetDefaults(const RemoteConfigSettings& settings) const;
    /// Null when the key has no model or the text cannot be read.
    virtual std::shared_ptr<RemoteConfigModel> Deserialize_RCModel(std::string_view key,
                                                                   std::string_view text) const = 0;

protected:
    /// `Profile_RCSettings`, which is an empty record before the module has started.
    static RemoteConfig_Profile& Models();

    void OnDisable() override;

private:
    struct ModelLists {
        std::vector<std::shared_ptr<RemoteConfigModel>> fromService;
        std::vector<std::shared_ptr<RemoteConfigModel>> fromDefaults;
    };

    void LoadCacheData();
    void InitializeRemoteConfig();
    Task SetDefaultsAndFetch(Json::Object defaults);
    Task WaitForFetching(sdk::Operation fetch, Json::Object defaults);
    void FinishOffline(const Json::Object& defaults);

    void Init_RCMODELS(bool offline, const Json::Object& defaults);
    ModelLists Get_RC_InitialSettings(const Json::Object& defaults, bool offline) const;
    void FillMissingModels(const Json::Object& defaults) const;
    void UpdateValues() { firstUpdate = true; }

    static inline std::shared_ptr<RemoteConfig_Profile> Profile_RCSettings;

    Action firstInitCallback;
    int Profile_VersionCode = -1;
    bool ForceNewProfile = false;
};

}  // namespace corvel
