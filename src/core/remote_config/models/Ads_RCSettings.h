#pragma once

#include <string_view>

#include "core/remote_config/RemoteConfigModel.h"

namespace corvel {

struct Ads_RCSettings : RemoteConfigModelOf<Ads_RCSettings> {
    static constexpr std::string_view RC_KEY = "ADS";

    /// Seconds after an interstitial during which no other is shown.
    int TIME_WITHOUT_AD = 0;
    /// The levels played from which an interstitial may be shown at the start.
    int THRLVL_INITIAL_INTERSTITIAL = 0;

    void Describe(Members& m) {
        m("TIME_WITHOUT_AD", TIME_WITHOUT_AD);
        m("THRLVL_INITIAL_INTERSTITIAL", THRLVL_INITIAL_INTERSTITIAL);
    }
};

}  // namespace corvel
