#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvel {

/// An exact decimal number for prices. It remembers its number of decimals: 2.50 equals 2.5 and prints as "2.50".
/// A result keeps at most 12 decimals; one too large for 18 digits throws `std::overflow_error`.
class Decimal {
public:
    constexpr Decimal() = default;
    /// `digits` with the point moved left by `decimals` places: `Decimal(199, 2)` is 1.99.
    constexpr explicit Decimal(std::int64_t digits, int decimals = 0) : digits(digits), decimals(decimals) {}

    /// Reads digits with an optional sign and point.
    static std::optional<Decimal> Parse(std::string_view text);

    /// To at most that many decimals, halves going to the even neighbour.
    Decimal Round(int places = 0) const;

    /// Drops the fraction.
    std::int64_t ToInteger() const;
    double ToDouble() const;
    std::string ToString() const;
    /// With exactly that many decimals.
    std::string ToString(int places) const;

    Decimal operator+(Decimal other) const;
    Decimal operator-(Decimal other) const;
    Decimal operator*(Decimal other) const;
    /// Throws `std::domain_error` for a divisor of zero.
    Decimal operator/(Decimal other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }
    std::weak_ordering operator<=>(const Decimal& other) const;

private:
    std::int64_t digits = 0;
    int decimals = 0;
};

}  // namespace corvel
