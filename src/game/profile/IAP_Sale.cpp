/*
 * Keeps a sale's type and expiry, and ends it by the clock. Setting and cancelling both go through
 * `UpdateSale`, which listens to the timer only while the sale is on; `RefreshSale` then cancels
 * it once the time is up.
 */
#include "game/profile/IAP_Sale.h"

#include "core/time_system/TimeSystem.h"
#include "engine/json/Members.h"

namespace corvel {
namespace {

std::string SaleNews(IAP_SaleType type, const std::string& what) {
    return std::string("IAPS: Sale '") + (type == IAP_SaleType::None ? "None" : "Sale50percent") + "' " + what;
}

}  // namespace

bool IAP_Sale::isOnSale() const {
    return typeOfSale != IAP_SaleType::None && SaleExpiryDate() >= DateTime::Now();
}

void IAP_Sale::SetSale(IAP_SaleType type, DateTime expiryAt) {
    typeOfSale = type;
    expiryDate = expiryAt.ToBinary();
    GEvent_IAPS_SaleStarted started{.Sale = this};
    started.Description = SaleNews(type, "Started. Expiry At: " + expiryAt.ToString());
    started.FireEvent();
    UpdateSale();
}

void IAP_Sale::CancelSale(bool expired) {
    // The old type is noted before it is cleared, and the event fires last, so listeners find the
    // sale already over.
    GEvent_IAPS_SaleIsOver over{.Expired = expired, .OldSaleType = typeOfSale};
    over.Description = SaleNews(typeOfSale, expired ? "expired" : "canceled");
    typeOfSale = IAP_SaleType::None;
    expiryDate = DateTime::Now().ToBinary();
    UpdateSale();
    over.FireEvent();
}

void IAP_Sale::UpdateSale() {
    // Removing first keeps repeated calls from adding a second listener.
    TimeSystem::OnTimerUpdate.Remove(this, &IAP_Sale::RefreshSale);
    if (isOnSale()) TimeSystem::OnTimerUpdate.Add(this, &IAP_Sale::RefreshSale);
}

void IAP_Sale::RefreshSale(DateTime /*tick*/) {
    if (!isOnSale()) CancelSale(true);
}

void IAP_Sale::Describe(Members& m) {
    m("_typeOfSale", typeOfSale);
    m("_expiryDate", expiryDate);
}

}  // namespace corvel
