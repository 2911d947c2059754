/*
 * Connects the catalogue to the platform's store at start, then handles each purchase. Start
 * copies the store's prices into the offers and links sales to them. A completed purchase is
 * counted, opened as a chest and saved before the signal goes out, so listeners find the chest's
 * state settled.
 */
#include "rewards/shop/StoreConnection.h"

#include "core/localization/Localization.h"
#include "core/util/Trace.h"
#include "game/profile/Profile.h"
#include "rewards/chest/ChestPopUp.h"
#include "rewards/shop/IAPIds.h"
#include "ui/toasts/Toast.h"

namespace corvel {
namespace {

bool PaysNothing(const std::vector<RewardData>& rewards) {
    // A single entry of zero coins counts as nothing, like an empty list. Zero coins beside a
    // second reward still open the chest.
    if (rewards.size() != 1) return rewards.empty();
    return rewards.front().Currency_Key == RewardData::COINS_CURR_KEY && rewards.front().Amount == 0;
}

void Pay(const std::string& id) {
    const UnProductedIAP* offer = IAPIds::Find(id);
    if (!offer) return Trace::LogError("StoreConnection: the product " + id + " is not in the catalogue");
    const auto profile = Profile::instance();
    // The special offer may be bought only so many times.
    const bool counted = profile && id == IAPIds::SPECIAL_IAP();
    if (counted) ++profile->SpecialOffer_BoughtTimes;
    const bool pays = !PaysNothing(offer->Rewards());
    // This has to precede OnPurchaseCompleted: the special offer's screen looks for an open chest
    // when it hears the signal.
    if (pays) ChestPopUp::SetChest_ThankYou(offer->Rewards());
    // What has been paid for must not wait for the next save.
    if (profile && (pays || counted)) profile->Save();
}

}  // namespace

void StoreConnection::Start() {
    std::vector<sdk::ProductRequest> wanted;
    for (const UnProductedIAP& offer : IAPIds::IAPs()) wanted.push_back({offer.id, offer.type});
    for (const sdk::Product& product : sdk::Store::Connect(wanted)) {
        UnProductedIAP* offer = IAPIds::Find(product.id);
        if (!offer) continue;
        offer->hasProduct = true;
        offer->Initialize_Price(product.price, product.currency);
    }
    // A second pass, because a sale copies the prices of two offers and either may come later in
    // the store's answer.
    for (UnProductedIAP& offer : IAPIds::IAPs()) {
        if (!offer.FakeIAP) offer.Initialize_Sale();
    }
    if (const auto profile = Profile::instance()) profile->Sale().UpdateSale();
}

void StoreConnection::ShowNotReady() {
    Toast::ShowToast(Localization::Translate("<MARKET_NOT_READY>"));
}

bool StoreConnection::Purchase(const std::string& id) {
    // The id is captured by value, since the outcome arrives after this call has returned.
    return sdk::Store::Purchase(id, [id](sdk::PurchaseOutcome outcome) {
        if (outcome != sdk::PurchaseOutcome::Completed) return OnPurchaseFailed.Raise(id, outcome);
        Pay(id);
        OnPurchaseCompleted.Raise(id);
    });
}

}  // namespace corvel
