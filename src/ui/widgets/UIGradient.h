#pragma once

#include "engine/draw/MeshEffect.h"
#include "ui/widgets/IUI_GrandientAnimable.h"

namespace corvel {

/// Tints the graphic on its node from one colour to another. A change shows once the graphic is marked dirty.
class UIGradient : public MeshEffect, public IUI_GrandientAnimable, public IUI_GrandientAnimable_HasColors {
public:
    /// Off, the angle is corrected for the rectangle's proportions.
    bool m_ignoreRatio = true;
    /// Off, the gradient replaces the graphic's colours.
    bool Multiply = true;

    explicit UIGradient(Color first = Color::White(), Color second = Color::White(), float degrees = 0)
        : color1(first), color2(second), angle(degrees) {}

    float m_offset() const override { return offset; }
    void SetOffset(float value) override { offset = value; }
    float m_angle() const override { return angle; }
    void SetAngle(float value) override { angle = value; }
    Color m_color1() const override { return color1; }
    void SetColor1(Color value) override { color1 = value; }
    Color m_color2() const override { return color2; }
    void SetColor2(Color value) override { color2 = value; }

    void ModifyMesh(Mesh& vh) override;

private:
    Color color1;
    Color color2;
    float angle;
    float offset = 0;
};

}  // namespace corvel
