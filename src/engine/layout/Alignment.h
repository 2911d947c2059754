#pragma once

namespace corvel {

enum class Axis { Horizontal, Vertical };

/// The component of a vector that lies along the axis: `size[Index(axis)]`.
constexpr int Index(Axis axis) {
    return static_cast<int>(axis);
}

/// Where content sits in a rectangle that is larger than it.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The share of the spare room that lies left of the content, or above it: 0, 0.5 or 1.
constexpr float LeadingShare(Alignment alignment, Axis axis) {
    const int cell = static_cast<int>(alignment);
    return 0.5F * static_cast<float>(axis == Axis::Horizontal ? cell % 3 : cell / 3);
}

}  // namespace corvel
