/*
 * Keeps an offer's two prices apart, the stand-by one and the store's, and chooses between them on
 * each reading. The store's price counts once Initialize_Price has run, unless the offer is fake.
 * Rewards are parsed on demand, and a sale is a copy of the prices at the time of linking.
 */
#include "rewards/shop/UnProductedIAP.h"

#include "core/util/Trace.h"
#include "platform/Strings.h"
#include "rewards/shop/IAPIds.h"

namespace corvel {

UnProductedIAP::UnProductedIAP(std::string storeId, int productType, MarketTypeEnum marketType,
                               std::vector<RewardData> rewardList, bool fake, std::string saleFrom,
                               Decimal standByPrice, std::string standByCurrency)
    : CatalogueEntry{.id = std::move(storeId),
                     .type = productType,
                     .market_type = marketType,
                     .original_iap = std::move(saleFrom)},
      Debug_Price(standByPrice),
      Debug_Iso_Currency(std::move(standByCurrency)),
      FakeIAP(fake),
      rewards(std::move(rewardList)) {}

std::string UnProductedIAP::Iso_Currency() const {
    if (Debug_Iso_Currency.empty()) Trace::LogError("DEBUG ISO ERROR");
    if (!UsesStorePrice()) return Debug_Iso_Currency;
    if (real_iso_Currency.empty()) {
        Trace::LogError("REAL_ISO_ERROR");
        return "$";
    }
    return ReplaceAll(ReplaceAll(ReplaceAll(real_iso_Currency, "EUR", "€"), "USD", "$"), "GBP", "£");
}

const std::vector<RewardData>& UnProductedIAP::Rewards() const {
    // Rewards that were set directly win over the string. The parsed list is kept, so later calls
    // skip the parsing unless it came out empty.
    if (rewards.empty() && !rewards_string.empty()) rewards = RewardData::Deserialize_Rewards(rewards_string);
    return rewards;
}

void UnProductedIAP::Initialize_Price(Decimal price, std::string isoCurrency) {
    real_Price = price;
    real_iso_Currency = std::move(isoCurrency);
    initialized = true;
}

void UnProductedIAP::Initialize_Sale() {
    // An offer without a regular twin, or whose twin is not in the catalogue, keeps its Sale
    // untouched.
    const UnProductedIAP* regular = original_iap.empty() ? nullptr : IAPIds::Find(original_iap);
    if (regular) Sale = {original_iap, regular->Price(), Price(), regular->Iso_Currency()};
}

}  // namespace corvel
