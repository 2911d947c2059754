/*
 * Adds the manager component, then loads the startup settings and the remote config settings one
 * after the other and starts the manager with both.
 */
#include "core/remote_config/RemoteConfigInitializer.h"

#include "core/bootstrap/StartupBehaviour.h"
#include "core/remote_config/RemoteConfigManager.h"
#include "core/remote_config/RemoteConfigSettings.h"

namespace corvel {

void RemoteConfigInitializer::Initialize(const VortanInitParameters& parameters) {
    const Ref<RemoteConfigManager> manager = parameters.gameObject->Add<RemoteConfigManager>();
    // The lambdas copy `parameters` and `manager`, so callbacks that run after this method has
    // returned can still use them.
    parameters.LoadSettingsOrDefaults<StartupBehaviour>(StartupBehaviour::resourceName, [=](auto behaviour) {
        parameters.LoadSettingsOrDefaults<RemoteConfigSettings>(
            RemoteConfigSettings::prefsPathFromResources, [=](auto settings) {
                manager->Initialize(settings, behaviour->VersionCode, behaviour->ForceNewProfile, parameters.Callback);
            });
    });
}

}  // namespace corvel
