#pragma once

#include <string_view>

#include "core/remote_config/RemoteConfigModel.h"

namespace corvel {

struct SpecialOfferRemoteConfigModel : RemoteConfigModelOf<SpecialOfferRemoteConfigModel> {
    static constexpr std::string_view RC_KEY = "SPECIAL_OFFER";

    /// The first level at which the offer may show.
    int THRLVL_SPECIAL_OFFER = 0;
    /// The checks that must pass before it shows again.
    int SPECIAL_OFFER_LEVEL_FRECUENCY = 0;
    /// The old price, in percent of the price.
    int SPECIAL_OFFER_REAL_VALUE_MULT = 0;
    /// 0 or less: no limit.
    int SPECIAL_OFFER_MAX_BOUGHT_TIMES = 0;
    /// 0 or less: at the start of a level. Otherwise at the shop.
    int SPECIAL_OFFER_PLACE = 0;
    /// It shows only to a player with at most this many coins. Below 0: no limit.
    int SPECIAL_OFFER_MAX_COINS = 0;

    void Describe(Members& m) {
        m("THRLVL_SPECIAL_OFFER", THRLVL_SPECIAL_OFFER);
        m("SPECIAL_OFFER_LEVEL_FRECUENCY", SPECIAL_OFFER_LEVEL_FRECUENCY);
        m("SPECIAL_OFFER_REAL_VALUE_MULT", SPECIAL_OFFER_REAL_VALUE_MULT);
        m("SPECIAL_OFFER_MAX_BOUGHT_TIMES", SPECIAL_OFFER_MAX_BOUGHT_TIMES);
        m("SPECIAL_OFFER_PLACE", SPECIAL_OFFER_PLACE);
        m("SPECIAL_OFFER_MAX_COINS", SPECIAL_OFFER_MAX_COINS);
    }
};

}  // namespace corvel
