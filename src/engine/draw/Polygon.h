#pragma once

#include <span>
#include <vector>

#include "engine/draw/Graphic.h"

namespace corvel {

/// A filled outline with a smooth edge: a hill, an island, a star.
class Polygon : public Graphic {
public:
    /// The outline may be concave but must not cross itself. Its points are fractions of the node's rectangle, from
    /// (0, 0) at the bottom left to (1, 1) at the top right, and may lie outside it.
    explicit Polygon(std::vector<Vec2> outline = {}, Color color = Color::White());

    const std::vector<Vec2>& Outline() const { return outline; }
    void SetOutline(std::vector<Vec2> value);

    /// A closed curve through the points, as an outline.
    static std::vector<Vec2> Rounded(std::span<const Vec2> points, int stepsPerPoint = 20);

protected:
    void BuildMesh(Mesh& mesh, const MeshContext& context) override;

private:
    /// Anticlockwise.
    std::vector<Vec2> outline;
    /// Worked out when first drawn.
    std::vector<int> triangles;
};

}  // namespace corvel
