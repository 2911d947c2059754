#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

// The smooth line through the letters of a word: a uniform Catmull-Rom spline.

namespace corvel::spline {

/// The first point, and then 2 * `resolution` points for each stretch. Empty without points.
std::vector<Vec2> DoLine(std::span<const Vec2> points, int resolution);
/// The stretch from point `pos` to the next, with its end but without its start.
std::vector<Vec2> DisplayCatmullRomSpline(int pos, std::span<const Vec2> points, int resolution);
/// The index `relative` to `pos`, or `pos` itself where there is no such point.
int GetPos(int pos, int relative, std::span<const Vec2> points);
/// From `p1` at 0 to `p2` at 1.
Vec2 GetCatmullRomPosition(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);

}  // namespace corvel::spline
