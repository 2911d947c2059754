/*
 * Turns a few points into a dense line that passes through each of them. `DoLine` joins the
 * stretches between neighbours, each shaped by the points around it.
 */
#include "play/wordgame/wheel/Spline.h"

namespace corvel::spline {

std::vector<Vec2> DoLine(std::span<const Vec2> points, int resolution) {
    if (points.empty()) return {};
    std::vector<Vec2> line{points.front()};
    for (int pos = 0; pos + 1 < std::ssize(points); ++pos) {
        const std::vector<Vec2> stretch = DisplayCatmullRomSpline(pos, points, resolution);
        line.insert(line.end(), stretch.begin(), stretch.end());
    }
    return line;
}

std::vector<Vec2> DisplayCatmullRomSpline(int pos, std::span<const Vec2> points, int resolution) {
    if (pos < 0 || pos >= std::ssize(points)) return {};
    const auto at = [&](int relative) { return points[GetPos(pos, relative, points)]; };
    const int steps = 2 * resolution;
    std::vector<Vec2> stretch;
    // Starts at 1 because the start is already the end of the stretch before, or the first point
    // that `DoLine` puts in. A `resolution` of 0 yields no points here.
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        stretch.push_back(GetCatmullRomPosition(t, at(-1), at(0), at(1), at(2)));
    }
    return stretch;
}

int GetPos(int pos, int relative, std::span<const Vec2> points) {
    const int index = pos + relative;
    // The first point has none before it, so it stands in for its own neighbour.
    return index >= 0 && index < std::ssize(points) ? index : pos;
}

Vec2 GetCatmullRomPosition(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    const Vec2 linear = p2 - p0;
    const Vec2 square = 2.0F * p0 - 5.0F * p1 + 4.0F * p2 - p3;
    const Vec2 cubic = -p0 + 3.0F * p1 - 3.0F * p2 + p3;
    // For values 0, 1, 2, 3 and `t` 0.5, the square and cubic terms are 0, which leaves 1 + 0.25 *
    // 2 = 1.5.
    return p1 + 0.5F * t * (linear + t * (square + t * cubic));
}

}  // namespace corvel::spline
