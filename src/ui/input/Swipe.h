#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace corvel {

enum class Swipe { None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

std::string_view NameOf(Swipe swipe);

enum class TouchDirectionsForSwipe { fourDirections, eightDirections, horizontalDirections, verticalDirections };

/// The diagonals are not of length 1, which lets each take the whole of its quadrant that the axes leave.
struct CardinalDirection {
    static constexpr Vec2 Up{0, 1};
    static constexpr Vec2 Down{0, -1};
    static constexpr Vec2 Right{1, 0};
    static constexpr Vec2 Left{-1, 0};
    static constexpr Vec2 UpRight{1, 1};
    static constexpr Vec2 UpLeft{-1, 1};
    static constexpr Vec2 DownRight{1, -1};
    static constexpr Vec2 DownLeft{-1, -1};
};

}  // namespace corvel
