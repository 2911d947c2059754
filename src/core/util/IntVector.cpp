/*
 * Operations of the cell vector that are not inline: rounded division, text, hashing and the
 * fields it gives to Members.
 */
#include "core/util/IntVector.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/json/Members.h"
#include "platform/Rounding.h"

namespace corvel {
namespace {

int RoundedQuotient(int dividend, int divisor) {
    return divisor == 0 ? 0 : RoundToInt(static_cast<float>(dividend) / static_cast<float>(divisor));
}

}  // namespace

IntVector IntVector::operator/(IntVector other) const {
    return {RoundedQuotient(X, other.X), RoundedQuotient(Y, other.Y)};
}

std::string IntVector::ToString() const {
    return fmt::format("({},{})", X, Y);
}

std::size_t IntVector::GetHashCode() const {
    // Both halves go through an unsigned 32-bit cast, or a negative Y would sign-extend over X:
    // (0,-1) packs to 0x00000000FFFFFFFF and (-1,0) to 0xFFFFFFFF00000000.
    const std::uint64_t packed = std::uint64_t{static_cast<std::uint32_t>(X)} << 32 | static_cast<std::uint32_t>(Y);
    return std::hash<std::uint64_t>()(packed);
}

void IntVector::Describe(Members& m) {
    m("X", X);
    m("Y", Y);
}

}  // namespace corvel
