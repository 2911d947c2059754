#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/remote_config/RemoteConfigModel.h"

namespace corvel {

enum class MarketTypeEnum { NoMarket = -1, Single = 0, Bundle = 1 };

/// An offer as the catalogue lists it. The shop adds what the store says of it.
struct CatalogueEntry {
    /// The store's product id.
    std::string id;
    /// The store's kind of product.
    int type = 0;
    int extra_offer = 0;
    MarketTypeEnum market_type = MarketTypeEnum::Single;
    /// What it pays, as a reward text.
    std::string rewards_string;
    /// For a discounted twin, the id of the regular offer.
    std::string original_iap;
    /// A key of the shop's pictures.
    std::string sprite;

    void Describe(Members& m) {
        m("id", id);
        m("type", type);
        m("extra_offer", extra_offer);
        m("market_type", market_type);
        m("rewards_string", rewards_string);
        m("original_iap", original_iap);
        m("sprite", sprite);
    }
};

struct MarketData {
    std::vector<CatalogueEntry> IAPs;
    /// The text that marks the id of a discounted twin.
    std::string discount_identifier;
    std::string specialOffer_IAP;

    void Describe(Members& m) {
        m("IAPs", IAPs);
        m("discount_identifier", discount_identifier);
        m("specialOffer_IAP", specialOffer_IAP);
    }
};

struct IAP_RCSettings : RemoteConfigModelOf<IAP_RCSettings> {
    static constexpr std::string_view RC_KEY = "IAPS";

    /// Coins for a rewarded video from the shop or the coin button.
    int COINS_REWARDED_STORE = 0;
    /// Unless 0, closing the shop without buying offers coins for a video.
    int NOCOINS_STORE = 0;
    MarketData MARKET;

    void Describe(Members& m) {
        m("COINS_REWARDED_STORE", COINS_REWARDED_STORE);
        m("NOCOINS_STORE", NOCOINS_STORE);
        m("MARKET", MARKET);
    }
};

}  // namespace corvel
