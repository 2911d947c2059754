/*
 * Computes in 128-bit integers and brings results back to 64 bits. Sums, products, quotients and
 * roundings pass through Narrow, which gives up decimals until the digits fit, or throws when even
 * the whole part does not. DivideToEven does the rounding there and in division.
 */
#include "platform/Decimal.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/Strings.h"

namespace corvel {
namespace {

/// Holds any product of two numbers, and any number moved by `maxDecimals` places.
using Wide = __int128;

constexpr int maxDecimals = 12;

Wide Magnitude(Wide value) {
    return value < 0 ? -value : value;
}

Wide PowerOfTen(int exponent) {
    Wide power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// Compares twice the remainder with the divisor: 25 / 10 is an exact half beside the even 2 and
// stays 2, while 35 / 10 goes to 4. The sign comes from the operands because the quotient may be
// 0, as for -7 / 10, which gives -1.
Wide DivideToEven(Wide dividend, Wide divisor) {
    const Wide quotient = dividend / divisor;
    const Wide beyondHalf = 2 * Magnitude(dividend % divisor) - Magnitude(divisor);
    if (beyondHalf < 0 || (beyondHalf == 0 && quotient % 2 == 0)) return quotient;
    return quotient + ((dividend < 0) == (divisor < 0) ? 1 : -1);
}

/// Gives up as few decimals as it must.
Decimal Narrow(Wide digits, int decimals) {
    // Each try rounds the original digits anew, so that no digit is rounded twice.
    for (int kept = std::min(decimals, maxDecimals); kept >= 0; --kept) {
        const Wide rounded = DivideToEven(digits, PowerOfTen(decimals - kept));
        if (Magnitude(rounded) <= std::numeric_limits<std::int64_t>::max())
            return Decimal(static_cast<std::int64_t>(rounded), kept);
    }
    throw std::overflow_error("decimal number too large");
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    const std::string number = Trim(text);
    const std::size_t point = number.find('.');
    const std::string fraction = point == number.npos ? "" : number.substr(point + 1);
    if (fraction.size() > maxDecimals || fraction.find_first_not_of("0123456789") != fraction.npos) return std::nullopt;
    // "2.50" is read as 250 with 2 decimals. Joining the parts also keeps the sign of "-0.5",
    // whose whole part alone would be 0.
    const std::optional<std::int64_t> digits = ParseInt64(number.substr(0, point) + fraction);
    if (!digits) return std::nullopt;
    return Decimal(*digits, static_cast<int>(fraction.size()));
}

Decimal Decimal::Round(int places) const {
    const int kept = std::clamp(places, 0, decimals);
    return Narrow(DivideToEven(digits, PowerOfTen(decimals - kept)), kept);
}

std::int64_t Decimal::ToInteger() const {
    return static_cast<std::int64_t>(digits / PowerOfTen(decimals));
}

double Decimal::ToDouble() const {
    return static_cast<double>(digits) / static_cast<double>(PowerOfTen(decimals));
}

std::string Decimal::ToString() const {
    // One digit more than the decimals leaves a zero before the point: 5 with 2 decimals is "005",
    // then "0.05". The sign stays outside the padding.
    std::string text = fmt::format("{}{:0{}}", digits < 0 ? "-" : "", Magnitude(digits), decimals + 1);
    if (decimals > 0) text.insert(text.size() - decimals, ".");
    return text;
}

std::string Decimal::ToString(int places) const {
    // A sum has as many decimals as the longer of its terms.
    return (Round(places) + Decimal(0, std::clamp(places, 0, maxDecimals))).ToString();
}

Decimal Decimal::operator+(Decimal other) const {
    const int common = std::max(decimals, other.decimals);
    // Both terms are brought to the longer scale: 2.5 + 0.25 becomes 250 + 25 with 2 decimals.
    return Narrow(digits * PowerOfTen(common - decimals) + other.digits * PowerOfTen(common - other.decimals), common);
}

Decimal Decimal::operator-(Decimal other) const {
    return *this + other * Decimal(-1);
}

Decimal Decimal::operator*(Decimal other) const {
    return Narrow(Wide{digits} * other.digits, decimals + other.decimals);
}

Decimal Decimal::operator/(Decimal other) const {
    if (other.digits == 0) throw std::domain_error("division by zero");
    // Long division, which ends as soon as the result is exact.
    const Wide divisor = other.digits * PowerOfTen(decimals);
    // Each side is scaled by the other's decimals, so that the points cancel and two integers
    // remain.
    Wide remainder = digits * PowerOfTen(other.decimals);
    Wide quotient = 0;
    int places = 0;
    // For 1 / 8 the passes leave quotients 0, 10 and 120 with remainders 10, 20 and 40; then 40 /
    // 8 adds 5, giving 125 with 3 places. A quotient of 10^20 is already too long for 64 bits, so
    // more places would only be dropped by Narrow.
    for (; remainder % divisor != 0 && places < maxDecimals && Magnitude(quotient) < PowerOfTen(20); ++places) {
        quotient = (quotient + remainder / divisor) * 10;
        remainder = remainder % divisor * 10;
    }
    return Narrow(quotient + DivideToEven(remainder, divisor), places);
}

std::weak_ordering Decimal::operator<=>(const Decimal& other) const {
    // Scaling both sides up compares without rounding: 2.50 and 2.5 both become 2500.
    return digits * PowerOfTen(other.decimals) <=> other.digits * PowerOfTen(decimals);
}

}  // namespace corvel
