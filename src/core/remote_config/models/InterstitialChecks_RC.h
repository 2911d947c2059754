#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/remote_config/RemoteConfigModel.h"
#include "engine/json/OrderedMap.h"

namespace corvel {

/// Both are counts of levels done, and -1 means never.
struct InterstitialRule {
    /// From here on an interstitial is shown.
    int Min = -1;
    /// From here on it is a video.
    int Video = -1;

    bool operator==(const InterstitialRule&) const = default;
};

struct InterstitialNeeds {
    bool staticAd = false;
    bool video = false;

    bool operator==(const InterstitialNeeds&) const = default;
};

/// The rules that say at which changes of scene an interstitial may be shown.
struct InterstitialChecks_RC : RemoteConfigModelOf<InterstitialChecks_RC> {
    static constexpr std::string_view RC_KEY = "INTERSTITIAL_CHECKS";

    /// Free-form rules by keys such as "GAMEPLAY_LEVELS". None when the text held no such object.
    std::optional<OrderedMap<std::string, Json>> intCheckDic;

    // Without rules, each of these reports an error and finds nothing.

    bool IsInterstitialCheckKey(const std::string& key) const;
    InterstitialRule GetInterstitialCheckMin(const std::string& key) const;
    /// The units that the rules may need at this level, or at the next for a rule that begins there.
    InterstitialNeeds HasToPreload(int levelID) const;
    /// The first level at which any rule shows an interstitial; the largest int if none does.
    int GetMinInterstitialCheckMin() const;

    /// Reads 7 as (7, 7), "5" as (5, -1) and "3,10" as (3, 10). None for a value that is no whole number or text.
    static std::optional<InterstitialRule> _deserializeKey(const Json& value, const std::string& key);

    /// The rules are not kept in the cache.
    void Describe(Members& /*m*/) {}

private:
    bool HasRules() const;
};

}  // namespace corvel
