#pragma once

#include <string>
#include <vector>

#include "core/remote_config/models/IAP_RCSettings.h"
#include "game/currency/RewardData.h"
#include "rewards/shop/SaleParameters.h"

namespace corvel {

/// One offer: its entry in the catalogue, and what the store has said of it.
class UnProductedIAP : public CatalogueEntry {
public:
    explicit UnProductedIAP(CatalogueEntry entry = {}) : CatalogueEntry(std::move(entry)) {}

    SaleParameters Sale;
    /// Stand in until the store has priced the offer.
    Decimal Debug_Price{99, 2};
    std::string Debug_Iso_Currency = "€";
    /// The store has priced it.
    bool initialized = false;
    /// The store knows it. No other offer is listed.
    bool hasProduct = false;
    /// Keeps the stand-by price, whatever the store says.
    bool FakeIAP = false;

    /// Never listed in the shop.
    bool ManualIAP() const { return market_type == MarketTypeEnum::NoMarket; }
    Decimal Price() const { return UsesStorePrice() ? real_Price : Debug_Price; }
    /// A symbol for the euro, the dollar and the pound; the ISO code of any other currency.
    std::string Iso_Currency() const;
    std::string Price_string() const { return Price().ToString() + Iso_Currency(); }
    std::string Debug_Price_String() const { return Debug_Price.ToString() + Debug_Iso_Currency; }

    /// Read from `rewards_string` at the first use.
    const std::vector<RewardData>& Rewards() const;
    void SetRewards(std::vector<RewardData> value) { rewards = std::move(value); }

    void Initialize_Price(Decimal price, std::string isoCurrency);
    /// Links a twin to its regular offer. Call it once both are priced.
    void Initialize_Sale();

private:
    bool UsesStorePrice() const { return initialized && !FakeIAP; }

    mutable std::vector<RewardData> rewards;
    Decimal real_Price{99, 2};
    std::string real_iso_Currency = "€";
};

}  // namespace corvel
