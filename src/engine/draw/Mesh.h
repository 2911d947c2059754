#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/draw/Texture.h"

namespace corvel {

struct Vertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    /// Not multiplied by its alpha.
    Color color;
};

/// Textured triangles in the local space of a graphic, drawn in the order in which they were added.
class Mesh {
public:
    /// Consecutive triangles with one texture.
    struct Run {
        std::shared_ptr<Texture> texture;
        std::vector<int> indices;
    };

    std::vector<Vertex> vertices;
    std::vector<Run> runs;

    /// The triangles added from now on show this patch.
    void Use(const Patch& patch);
    /// Returns its index.
    int AddVertex(Vec2 position, Vec2 uv, Color color);
    /// After a `Use`. Either winding will do.
    void AddTriangle(int a, int b, int c);
    /// After a `Use`. The corners go round the quad.
    void AddQuad(int a, int b, int c, int d);

    void AddQuad(const Rect& rect, const Patch& patch, Color color);
    /// The corners are those of the patch: bottom left, top left, top right, bottom right.
    void AddQuad(const std::array<Vec2, 4>& corners, const Patch& patch, Color color);

    /// A column or row of a grid: where it is, and which fraction of the patch it shows.
    struct GridLine {
        float position;
        float fraction;
    };
    void AddGrid(std::span<const GridLine> columns, std::span<const GridLine> rows, const Patch& patch, Color color);

    /// Cuts the triangles that cross the line where `dot(position, normal)` is `distance`, so that the colours of the
    /// vertices can change course there.
    void Split(Vec2 normal, float distance);
    void Append(const Mesh& other);
    /// Drops the triangles whose three corners are clear.
    void DropInvisible();
};

}  // namespace corvel
