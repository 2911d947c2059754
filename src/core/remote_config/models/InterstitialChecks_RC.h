#pragma once

#include <optional>
#include <string_view>

#include "core/remote_config/RemoteConfigModel.h"
#include "engine/json/OrderedMap.h"

namespace corvel {

/// The rules that say at which changes of scene an interstitial may be shown.
struct InterstitialChecks_RC : RemoteConfigModelOf<InterstitialChecks_RC> {
    static constexpr std::string_view RC_KEY = "INTERSTITIAL_CHECKS";

    /// Free-form rules by keys such as "GAMEPLAY_LEVELS". None when the text held no such object.
    std::optional<OrderedMap<std::string, Json>> intCheckDic;

    /// The rules are not kept in the cache.
    void Describe(Members& /*m*/) {}
};

}  // namespace corvel
