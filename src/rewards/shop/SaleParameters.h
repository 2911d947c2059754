#pragma once

#include <string>

#include "platform/Decimal.h"

namespace corvel {

/// How a discounted twin compares with its regular offer. It is empty for every other offer.
struct SaleParameters {
    /// The regular offer's id.
    std::string OriginalSaleReference;
    Decimal OriginalPrice;
    Decimal RealPrice;
    /// The regular offer's currency symbol.
    std::string IsoCurrency;

    /// The share of the full price that is still to be paid, to the nearest 0.05.
    float Discount() const;
    bool isOnSale() const { return Discount() > 0; }
    std::string originalPrice_string() const { return OriginalPrice.ToString() + IsoCurrency; }
};

}  // namespace corvel
