/*
 * Works out the share of the full price that a twin costs; without an original price it is 0,
 * meaning no sale.
 */
#include "rewards/shop/SaleParameters.h"

namespace corvel {

float SaleParameters::Discount() const {
    if (OriginalPrice == Decimal()) return 0;
    const std::int64_t percent = (RealPrice / OriginalPrice * Decimal(100)).Round().ToInteger();
    // Integer division after adding 2: 47 gives 45, 48 gives 50, and 2 gives 0.
    const std::int64_t inFives = (percent + 2) / 5 * 5;
    return static_cast<float>(inFives) / 100;
}

}  // namespace corvel
