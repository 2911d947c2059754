#pragma once

#include "engine/base/Math.h"

namespace corvel {

/// A 2D transform: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
        return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }

    float Determinant() const { return x.x * y.y - x.y * y.x; }
    bool IsInvertible() const { return std::isnormal(Determinant()); }

    /// A transform that has collapsed (a scale of 0) gives one that maps everything to zero.
    Affine Inverse() const {
        if (!IsInvertible()) return {Vec2(0), Vec2(0), Vec2(0)};
        Affine inverse{Vec2(y.y, -x.y) / Determinant(), Vec2(-y.x, x.x) / Determinant(), Vec2(0)};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// `inner` first, then this one.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    bool operator==(const Affine&) const = default;
};

}  // namespace corvel
