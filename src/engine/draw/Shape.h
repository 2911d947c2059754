#pragma once

#include <optional>

#include "engine/draw/Graphic.h"

namespace corvel {

/// The node's rectangle in one colour, with corners that are smooth at any size: a box, pill, circle, ring or shadow.
class Shape : public Graphic {
public:
    /// A radius that makes the short sides half circles.
    static constexpr float round = 1e6F;

    explicit Shape(Color color = Color::White(), float radius = 0);

    float Radius() const { return radius; }
    /// Square corners give hard edges, so that boxes can be laid side by side without a seam.
    Shape& SetRadius(float value);
    /// Leaves only a rim of this thickness, inside the edge. 0 fills the shape.
    Shape& SetRing(float thickness);
    /// Blurs the edge over this many units, half inside and half outside.
    Shape& SetSoftness(float value);
    /// The colour at the bottom edge, from which it blends to the graphic's own at the top. Its alpha is relative.
    Shape& SetBottomColor(std::optional<Color> value);

protected:
    void BuildMesh(Mesh& mesh, const MeshContext& context) override;

private:
    void AddRounded(Mesh& mesh, const MeshContext& context) const;
    void Shade(Mesh& mesh, const Rect& rect) const;

    float radius = 0;
    float ring = 0;
    float softness = 0;
    std::optional<Color> bottomColor;
};

}  // namespace corvel
