/*
 * Stores beside each point its distance from the start, so a place along the line is found by a
 * binary search and one interpolation.
 */
#include "engine/effects/Path.h"

#include <algorithm>

namespace corvel {
namespace {

/// A piece shorter than this has no direction to speak of.
constexpr float shortestPiece = 1e-3F;

}  // namespace

Path::Path(std::span<const Vec2> corners) {
    for (const Vec2 corner : corners) {
        const float piece = points.empty() ? 0 : glm::distance(points.back(), corner);
        if (!points.empty() && piece < shortestPiece) continue;
        distances.push_back(Length() + piece);
        points.push_back(corner);
    }
}

Vec2 Path::PointAt(float distance) const {
    if (points.empty()) return Vec2(0);
    // The first point beyond `distance`: with distances 0, 10 and 30, asking for 15 gives index 2,
    // a quarter of the way along the second piece.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
    if (next == 0) return points.front();
    if (next == points.size()) return points.back();
    return Lerp(points[next - 1], points[next], InverseLerp(distances[next - 1], distances[next], distance));
}

Path Path::Between(float from, float to) const {
    std::vector<Vec2> corners{PointAt(from)};
    for (size_t i = 0; i < points.size(); ++i) {
        if (distances[i] > from && distances[i] < to) corners.push_back(points[i]);
    }
    // When `to` equals `from`, the constructor drops this repeat and the result is a single point.
    corners.push_back(PointAt(to));
    return Path(corners);
}

}  // namespace corvel
