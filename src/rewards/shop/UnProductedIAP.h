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
    /// An offer that is in no catalogue, with its rewards and its stand-by price at hand.
    UnProductedIAP(std::string storeId, int productType, MarketTypeEnum marketType, std::vector<RewardData> rewardList,
                   bool fake, std::string saleFrom, Decimal standByPrice, std::string standByCurrency);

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

    const std::string& Store_id() const { return id; }
    void SetStore_id(std::string value) { id = std::move(value); }
    int Type() const { return type; }
    void SetType(int value) { type = value; }
    int Extra_Offer() const { return extra_offer; }
    void SetExtra_Offer(int value) { extra_offer = value; }
    MarketTypeEnum MarketType() const { return market_type; }
    void SetMarketType(MarketTypeEnum value) { market_type = value; }
    const std::string& SaleFromIAP() const { return original_iap; }
    void SetSaleFromIAP(std::string value) { original_iap = std::move(value); }
    const std::string& Sprite_Key() const { return sprite; }
    void SetSprite_Key(std::string value) { sprite = std::move(value); }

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
