#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace corvel {

/// A point, size or direction. y is up.
using Vec2 = glm::vec2;

/// Not-a-number gives 0, so that a progress of 0 / 0 cannot spread.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

/// The value `t` of the way from `from` to `to`, never outside them.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// How far `value` lies from `from` towards `to`, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Equal to within a millionth of the larger magnitude.
inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6F * std::max(std::abs(a), std::abs(b));
}

/// `value` wrapped into [0, length); 0 for a length of 0 or less.
inline float Wrap(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

/// The vector of length 1 along `v`, or zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5F ? v / length : Vec2(0);
}

/// The vector of length 1 that points `degrees` anticlockwise from the right.
inline Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace corvel
