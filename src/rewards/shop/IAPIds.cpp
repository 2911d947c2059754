/*
 * Turns the catalogue of the remote configuration into shop offers, and keeps both for the run.
 * The first call of IAPs reads data and hands it to GenerateIAPs, which makes two passes because a
 * discounted twin takes its stand-by price from a regular offer already in the list.
 */
#include "rewards/shop/IAPIds.h"

#include <algorithm>

#include "core/remote_config/RemoteConfigManager.h"
#include "core/util/Trace.h"
#include "platform/Strings.h"

namespace corvel {
namespace {

UnProductedIAP* FindIn(std::vector<UnProductedIAP>& offers, const std::string& id) {
    const auto offer = std::ranges::find(offers, id, &UnProductedIAP::id);
    return offer == offers.end() ? nullptr : &*offer;
}

void AddOffer(std::vector<UnProductedIAP>& offers, const CatalogueEntry& entry, Decimal standByPrice) {
    if (FindIn(offers, entry.id)) return Trace::LogError("IAPIds: la compra: " + entry.id + " está repetido");
    offers.emplace_back(entry).Debug_Price = standByPrice;
}

}  // namespace

const MarketData& IAPIds::data() {
    static const MarketData market = DeserializeMarketData();
    return market;
}

MarketData IAPIds::DeserializeMarketData() {
    const auto settings = RemoteConfigManager::IAPSettings();
    return settings ? settings->MARKET : MarketData();
}

std::vector<UnProductedIAP>& IAPIds::IAPs() {
    static std::vector<UnProductedIAP> offers = GenerateIAPs(data());
    return offers;
}

UnProductedIAP* IAPIds::Find(const std::string& id) {
    return FindIn(IAPs(), id);
}

std::vector<UnProductedIAP> IAPIds::GenerateIAPs(const MarketData& market) {
    const std::string& mark = market.discount_identifier;
    const auto isTwin = [&](const CatalogueEntry& entry) {
        // An empty mark is found in every id, so without the first test all offers would count as
        // twins.
        return !mark.empty() && entry.id.find(mark) != std::string::npos;
    };
    const Decimal lowestPrice(99, 2);

    std::vector<UnProductedIAP> offers;
    for (const CatalogueEntry& entry : market.IAPs) {
        // The price grows with the offers kept so far: the first gets 1.99, the second 2.99. A
        // repeated id uses up no price.
        if (!isTwin(entry)) AddOffer(offers, entry, Decimal(std::ssize(offers) + 1) + lowestPrice);
    }
    for (const CatalogueEntry& entry : market.IAPs) {
        if (!isTwin(entry)) continue;
        // This points into the vector that AddOffer may reallocate, so the price is worked out
        // before the call and passed by value. A twin of 1.99 gets 0.995; one without a regular
        // offer gets half of 0.99.
        const UnProductedIAP* regular = FindIn(offers, ReplaceAll(entry.id, mark, ""));
        AddOffer(offers, entry, (regular ? regular->Debug_Price : lowestPrice) * Decimal(5, 1));
    }
    return offers;
}

}  // namespace corvel
