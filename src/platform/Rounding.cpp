#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvel {

double RoundHalfEven(double value) {
    // The rounding mode is never changed from the default, which is this one.
    return std::nearbyint(value);
}

int RoundToInt(double value) {
    return TruncateToInt(RoundHalfEven(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace corvel
