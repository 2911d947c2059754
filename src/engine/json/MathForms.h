#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/json/Members.h"

namespace corvel {

/// `{"x": 1, "y": 2}`. Also reads `[1, 2]`.
template <>
struct JsonForm<Vec2> {
    static Json Write(Vec2 value);
    static void Read(const Json& json, Vec2& value, Absent absent);
};

/// `{"r": 1, "g": 0.5, "b": 0, "a": 1}`. Also reads `"#rrggbb"` and `"#rrggbbaa"`.
template <>
struct JsonForm<Color> {
    static Json Write(const Color& value);
    static void Read(const Json& json, Color& value, Absent absent);
};

}  // namespace corvel
