/*
 * Builds the curve of a page's path and measures the length of a line of points.
 */
#include "progression/levels_menu/pages/CatmullRomSpline.h"

#include "play/wordgame/wheel/Spline.h"

namespace corvel {

void CatmullRomSpline::RunThrough(std::span<const Vec2> positions) {
    constexpr int resolution = 5;
    points = spline::DoLine(positions, resolution);
}

float CatmullRomSpline::GetDistance(std::span<const Vec2> list) {
    float distance = 0;
    // An empty list or a single point gives 0.
    for (size_t i = 1; i < list.size(); ++i) distance += glm::distance(list[i - 1], list[i]);
    return distance;
}

}  // namespace corvel
