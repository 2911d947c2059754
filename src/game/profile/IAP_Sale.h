#pragma once

#include <cstdint>

#include "core/events/GEvent.h"
#include "engine/base/Object.h"
#include "platform/DateTime.h"

namespace corvel {

class Members;

enum class IAP_SaleType { None = 0, Sale50percent = 1 };

/// The player's sale in the shop. It goes by the device's clock.
class IAP_Sale : public Object {
public:
    IAP_SaleType TypeOfSale() const { return typeOfSale; }
    DateTime SaleExpiryDate() const { return DateTime::FromBinary(expiryDate); }
    bool isOnSale() const;

    /// Replaces any running sale.
    void SetSale(IAP_SaleType type, DateTime expiryAt);
    void SetSale(IAP_SaleType type, TimeSpan duration) { SetSale(type, DateTime::Now() + duration); }
    void CancelSale(bool expired);

    /// Watches the clock's tick for as long as the sale runs. A loaded sale is not watched until this is called.
    void UpdateSale();
    /// Ends a sale whose time is up.
    void RefreshSale(DateTime tick);

    void Describe(Members& m);

private:
    IAP_SaleType typeOfSale = IAP_SaleType::None;
    std::int64_t expiryDate = DateTime::Now().ToBinary();
};

struct GEvent_IAPS_SaleStarted : GEvent<GEvent_IAPS_SaleStarted> {
    const IAP_Sale* Sale = nullptr;
};

struct GEvent_IAPS_SaleIsOver : GEvent<GEvent_IAPS_SaleIsOver> {
    /// Ended by time, not cancelled.
    bool Expired = false;
    IAP_SaleType OldSaleType = IAP_SaleType::None;
};

}  // namespace corvel
