#pragma once

#include "engine/animation/Curve.h"
#include "engine/json/Members.h"

namespace corvel {

/// A curve is the name of an easing, "OutCubic", or its keys, each a time, a value and perhaps an easing:
/// [[0, 0], [0.6, 1.2, "OutQuad"], [1, 1]].
template <>
struct JsonForm<Curve> {
    static Json Write(const Curve& curve);
    static void Read(const Json& json, Curve& curve, Absent absent);
};

}  // namespace corvel
