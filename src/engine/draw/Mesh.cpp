/*
 * Collects vertices and the triangles that index them, grouped into runs by texture, and reshapes
 * them afterwards. `Use` opens the run that later triangles join, so it comes before them. The
 * operations that cut or drop triangles rewrite the indices run by run and leave existing vertices
 * in place, which keeps other indices valid.
 */
#include "engine/draw/Mesh.h"

#include <algorithm>
#include <utility>

namespace corvel {
namespace {

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

}  // namespace

void Mesh::Use(const Patch& patch) {
    // Going back to an earlier texture opens another run, as joining the old one would upset the
    // drawing order.
    if (runs.empty() || runs.back().texture != patch.texture) runs.push_back({patch.texture, {}});
}

int Mesh::AddVertex(Vec2 position, Vec2 uv, Color color) {
    vertices.push_back({position, uv, color});
    return static_cast<int>(vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
    // Without an earlier `Use` there is no run to join, and the triangle is ignored.
    if (!runs.empty()) runs.back().indices.insert(runs.back().indices.end(), {a, b, c});
}

void Mesh::AddQuad(int a, int b, int c, int d) {
    if (!runs.empty()) runs.back().indices.insert(runs.back().indices.end(), {a, b, c, a, c, d});
}

void Mesh::AddQuad(const Rect& rect, const Patch& patch, Color color) {
    AddQuad({rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)}, patch, color);
}

void Mesh::AddQuad(const std::array<Vec2, 4>& corners, const Patch& patch, Color color) {
    Use(patch);
    const int first = AddVertex(corners[0], patch.uvBottomLeft, color);
    AddVertex(corners[1], {patch.uvBottomLeft.x, patch.uvTopRight.y}, color);
    AddVertex(corners[2], patch.uvTopRight, color);
    AddVertex(corners[3], {patch.uvTopRight.x, patch.uvBottomLeft.y}, color);
    AddQuad(first, first + 1, first + 2, first + 3);
}

void Mesh::AddGrid(std::span<const GridLine> columns, std::span<const GridLine> rows, const Patch& patch, Color color) {
    Use(patch);
    const int width = static_cast<int>(columns.size());
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < columns.size(); ++x) {
            const Vec2 uv = patch.Uv({columns[x].fraction, rows[y].fraction});
            const int corner = AddVertex({columns[x].position, rows[y].position}, uv, color);
            const bool closesCell = x > 0 && y > 0 && columns[x].position != columns[x - 1].position &&
                                    rows[y].position != rows[y - 1].position;
            // The cell lies below and to the left of its corner: with four columns in an empty
            // mesh, vertex 5 closes the quad 0, 4, 5, 1. Cells without width or height add no
            // triangles, though their vertices remain.
            if (closesCell) AddQuad(corner - width - 1, corner - 1, corner, corner - width);
        }
    }
}

void Mesh::Split(Vec2 normal, float distance) {
    const auto side = [&](int index) { return glm::dot(vertices[index].position, normal) - distance; };
    const auto crossing = [&](int from, int to) {
        // Both triangles on an edge must cut it at the very same point.
        if (side(from) < 0) std::swap(from, to);
        // The two ends lie on different sides of the line, so `InverseLerp` gets two different
        // bounds. The cut is a copy, which matters because adding a vertex may move the others in
        // memory.
        const Vertex cut = Between(vertices[from], vertices[to], InverseLerp(side(from), side(to), 0));
        return AddVertex(cut.position, cut.uv, cut.color);
    };

    for (Run& run : runs) {
        const std::vector<int> whole = std::exchange(run.indices, {});
        for (size_t i = 0; i < whole.size(); i += 3) {
            std::array corners{whole[i], whole[i + 1], whole[i + 2]};
            const auto behind = std::ranges::count_if(corners, [&](int index) { return side(index) < 0; });
            if (behind == 0 || behind == 3) {
                run.indices.insert(run.indices.end(), corners.begin(), corners.end());
                continue;
            }
            // Picks the corner that has a side to itself: the one behind if one is behind, the one
            // in front if two are. The rotation then puts it first and keeps the order round the
            // triangle.
            const auto isAlone = [&](int index) { return (side(index) < 0) == (behind == 1); };
            std::ranges::rotate(corners, std::ranges::find_if(corners, isAlone));
            const auto [tip, left, right] = corners;
            const int leftCut = crossing(tip, left);
            const int rightCut = crossing(tip, right);
            // The tip's triangle, then the remaining quad as two more, placed where the whole
            // triangle was so that the drawing order holds.
            run.indices.insert(run.indices.end(),
                               {tip, leftCut, rightCut, leftCut, left, right, leftCut, right, rightCut});
        }
    }
}

void Mesh::Append(const Mesh& other) {
    const int offset = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const Run& run : other.runs) {
        Use({run.texture});
        // The indices in `other` count from its own first vertex, so they move up by the vertices
        // that were here before.
        for (const int index : run.indices) runs.back().indices.push_back(index + offset);
    }
}

void Mesh::DropInvisible() {
    // Half a step of an 8-bit channel, below which an alpha rounds to 0.
    constexpr float faintest = 0.5F / 255;
    const auto isVisible = [&](int index) { return vertices[index].color.a >= faintest; };
    for (Run& run : runs) {
        const std::vector<int> all = std::exchange(run.indices, {});
        for (auto corner = all.begin(); corner != all.end(); corner += 3) {
            // One visible corner keeps the triangle, since its colour spreads across it.
            if (std::any_of(corner, corner + 3, isVisible)) run.indices.insert(run.indices.end(), corner, corner + 3);
        }
    }
}

}  // namespace corvel
