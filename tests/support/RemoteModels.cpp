/*
 * Turns remote configuration texts into models and hands them to RemoteConfigManager, with the
 * shipped defaults taking the same path as a test's own text.
 */
#include "tests/support/RemoteModels.h"

#include <gtest/gtest.h>

#include "core/remote_config/RemoteConfigManager.h"
#include "core/remote_config/RemoteConfigSettings.h"
#include "engine/resources/Resources.h"

namespace corvel {

void UseRemoteDefaults() {
    const auto settings = Resources::Load<RemoteConfigSettings>(RemoteConfigSettings::prefsPathFromResources);
    // A failed ASSERT leaves only this function. The test is marked as failed, but its caller runs
    // on.
    ASSERT_TRUE(settings);
    for (const auto& [key, value] : settings->DefaultsDictionary) {
        // Defaults of other types are passed over.
        if (value.Type == RC_DefaultsValueTypes::String) UseRemoteText(key, value.StringValue);
    }
}

void UseRemoteText(std::string_view key, std::string_view text) {
    const auto model = RemoteConfig_Profile::ReadModel(key, text);
    ASSERT_TRUE(model) << "the text of " << key << " does not read as its model";
    RemoteConfigManager::SetSetting(model);
}

}  // namespace corvel
