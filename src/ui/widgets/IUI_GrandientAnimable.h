#pragma once

#include "engine/base/Color.h"

namespace corvel {

/// A gradient that `UIGradient_Anim` can move and turn.
class IUI_GrandientAnimable {
public:
    virtual ~IUI_GrandientAnimable() = default;

    /// The position along the gradient, from 0 to 1, that has the second colour.
    virtual float m_offset() const = 0;
    virtual void SetOffset(float value) = 0;
    /// Degrees: at 0 the gradient runs upwards, at 90 to the right.
    virtual float m_angle() const = 0;
    virtual void SetAngle(float value) = 0;
};

class IUI_GrandientAnimable_HasColors {
public:
    virtual ~IUI_GrandientAnimable_HasColors() = default;

    virtual Color m_color1() const = 0;
    virtual void SetColor1(Color value) = 0;
    virtual Color m_color2() const = 0;
    virtual void SetColor2(Color value) = 0;
};

}  // namespace corvel
