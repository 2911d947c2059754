#pragma once

#include <string>
#include <vector>

#include "rewards/shop/UnProductedIAP.h"

namespace corvel {

/// The catalogue. It is taken from the remote configuration at its first use and then holds for the whole run, and so
/// does a reference to one of its offers.
class IAPIds {
public:
    IAPIds() = delete;

    static const MarketData& data();
    /// What the remote configuration says now.
    static MarketData DeserializeMarketData();
    static const std::string& DISCOUNT_IDENTIFIER() { return data().discount_identifier; }
    static const std::string& SPECIAL_IAP() { return data().specialOffer_IAP; }

    /// The regular offers, and then their discounted twins.
    static std::vector<UnProductedIAP>& IAPs();
    /// Null for an id that is not in the catalogue.
    static UnProductedIAP* Find(const std::string& id);

    /// The offers of a catalogue, with their stand-by prices. A repeated id is reported and left out.
    static std::vector<UnProductedIAP> GenerateIAPs(const MarketData& market);
};

}  // namespace corvel
