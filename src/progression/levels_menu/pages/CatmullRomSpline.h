#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace corvel {

/// The course of a page's path.
class CatmullRomSpline : public Component {
public:
    /// For a line whose rectangle has its `MapLine::OriginalResolution`.
    std::vector<Vec2> points;

    /// Sets `points` to a smooth curve through these.
    void RunThrough(std::span<const Vec2> positions);
    static float GetDistance(std::span<const Vec2> list);
};

}  // namespace corvel
