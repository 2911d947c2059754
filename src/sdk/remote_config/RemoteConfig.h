#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "platform/TimeSpan.h"
#include "sdk/remote_config/Operation.h"
#include "sdk/remote_config/RemoteValue.h"

namespace corvel::sdk {

/// The remote configuration service. The stand-in fetches one JSON object, with a member for each key, from a file or a
/// web address; docs/settings.md has its `remote.*` settings. Main thread only.
class RemoteConfig {
public:
    RemoteConfig() = delete;

    /// What each key gives while no fetched value is active for it.
    static Operation SetDefaults(const Json::Object& defaults);
    /// Always ends. A web address is not asked again while its last answer is younger than `cacheAge`.
    static Operation Fetch(TimeSpan cacheAge);
    /// Makes the fetched values the ones that are read, in this run and in later ones.
    static Operation Activate();

    static std::vector<std::string> Keys();
    static RemoteValue Value(std::string_view key);

    /// Forgets all that is not in the data folder, as the end of a run does.
    static void Restart();
};

}  // namespace corvel::sdk
