#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

namespace corvel {

class Members;

/// A letter cell or a step between cells. X counts columns to the right and Y counts rows downward.
struct IntVector {
    int X = 0;
    int Y = 0;

    static const IntVector Zero;
    static const IntVector DIR_NONE;
    static const IntVector DIR_HORIZONTAL_FW;
    static const IntVector DIR_VERTICAL_FW;
    static const IntVector DIR_DIAGONAL_UP_FW;
    static const IntVector DIR_DIAGONAL_DOWN_FW;
    static const IntVector DIR_HORIZONTAL_BW;
    static const IntVector DIR_VERTICAL_BW;
    static const IntVector DIR_DIAGONAL_DOWN_BW;
    static const IntVector DIR_DIAGONAL_UP_BW;

    constexpr auto operator<=>(const IntVector&) const = default;
    constexpr IntVector operator-() const { return {-X, -Y}; }
    constexpr IntVector operator+(IntVector other) const { return {X + other.X, Y + other.Y}; }
    constexpr IntVector operator-(IntVector other) const { return {X - other.X, Y - other.Y}; }
    constexpr IntVector operator*(IntVector other) const { return {X * other.X, Y * other.Y}; }
    constexpr IntVector operator*(int factor) const { return {X * factor, Y * factor}; }
    /// Rounds to the nearest, halves to even. A component divided by zero is 0.
    IntVector operator/(IntVector other) const;

    constexpr IntVector Abs() const { return *this * Normalize(); }
    /// The sign of each component.
    constexpr IntVector Normalize() const { return {(X > 0) - (X < 0), (Y > 0) - (Y < 0)}; }
    /// As far across as down: a diagonal, or no step at all.
    constexpr bool isSquared() const { return Abs().X == Abs().Y; }

    /// "(3,-1)".
    std::string ToString() const;
    std::size_t GetHashCode() const;
    void Describe(Members& m);
};

inline constexpr IntVector IntVector::Zero{0, 0};
inline constexpr IntVector IntVector::DIR_NONE{0, 0};
inline constexpr IntVector IntVector::DIR_HORIZONTAL_FW{1, 0};
inline constexpr IntVector IntVector::DIR_VERTICAL_FW{0, 1};
inline constexpr IntVector IntVector::DIR_DIAGONAL_UP_FW{1, -1};
inline constexpr IntVector IntVector::DIR_DIAGONAL_DOWN_FW{1, 1};
inline constexpr IntVector IntVector::DIR_HORIZONTAL_BW{-1, 0};
inline constexpr IntVector IntVector::DIR_VERTICAL_BW{0, -1};
inline constexpr IntVector IntVector::DIR_DIAGONAL_DOWN_BW{-1, 1};
inline constexpr IntVector IntVector::DIR_DIAGONAL_UP_BW{-1, -1};

}  // namespace corvel

template <>
struct std::hash<corvel::IntVector> {
    std::size_t operator()(corvel::IntVector cell) const { return cell.GetHashCode(); }
};
