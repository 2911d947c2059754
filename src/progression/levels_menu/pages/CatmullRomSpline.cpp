#include "progression/levels_menu/pages/CatmullRomSpline.h"

#include "engine/draw/Polygon.h"

namespace corvel {

void CatmullRomSpline::RunThrough(std::span<const Vec2> positions) {
    points.clear();
    if (positions.empty()) return;
    // With its ends doubled, the stretch of a closed curve between them does not bend towards the way back.
    constexpr int steps = 10;
    std::vector<Vec2> loop{positions.front()};
    loop.insert(loop.end(), positions.begin(), positions.end());
    loop.push_back(positions.back());
    const std::vector<Vec2> curve = Polygon::Rounded(loop, steps);
    points.assign(curve.begin() + steps, curve.begin() + steps * std::ssize(positions) + 1);
}

float CatmullRomSpline::GetDistance(std::span<const Vec2> list) {
    float distance = 0;
    for (size_t i = 1; i < list.size(); ++i) distance += glm::distance(list[i - 1], list[i]);
    return distance;
}

}  // namespace corvel
