#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace corvel {

/// Points joined by straight pieces, measured along their length.
class Path {
public:
    /// A point that repeats the one before it is dropped.
    explicit Path(std::span<const Vec2> corners);

    const std::vector<Vec2>& Points() const { return points; }
    float Length() const { return distances.empty() ? 0 : distances.back(); }
    /// From the start to the point of that index.
    float DistanceTo(size_t index) const { return distances.at(index); }

    /// Distances beyond the ends give the ends.
    Vec2 PointAt(float distance) const;
    Path Between(float from, float to) const;

private:
    std::vector<Vec2> points;
    std::vector<float> distances;
};

}  // namespace corvel
