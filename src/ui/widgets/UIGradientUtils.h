#pragma once

#include "engine/base/Math.h"
#include "engine/base/Rect.h"

namespace corvel {

/// The geometry of a gradient over a rectangle, which must not be empty.
class UIGradientUtils {
public:
    struct Matrix2x3 {
        float m00, m01, m02, m10, m11, m12;

        Vec2 operator*(Vec2 p) const { return {m00 * p.x - m01 * p.y + m02, m10 * p.x + m11 * p.y + m12}; }
    };

    UIGradientUtils() = delete;

    static Vec2 CompensateAspectRatio(const Rect& rect, Vec2 dir) {
        return Normalized({dir.x * rect.Height() / rect.Width(), dir.y});
    }

    /// The y of a point times this matrix is its position along the gradient: 0.5 at the rectangle's centre.
    static Matrix2x3 LocalPositionMatrix(const Rect& rect, Vec2 dir) {
        const Vec2 size = rect.Size();
        const Vec2 center = rect.Center() / size;
        return {dir.x / size.x, dir.y / size.y, 0.5F - dir.x * center.x + dir.y * center.y,
                dir.y / size.x, dir.x / size.y, 0.5F - dir.y * center.x - dir.x * center.y};
    }
};

}  // namespace corvel
