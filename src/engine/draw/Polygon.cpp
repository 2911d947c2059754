#include "engine/draw/Polygon.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/draw/Atlas.h"

namespace corvel {
namespace {

/// Keeps the soft edge of a needle-sharp corner from shooting out.
constexpr float sharpestMitre = 0.25F;

/// Positive when going from `a` by `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

bool IsClockwise(std::span<const Vec2> points) {
    float area = 0;
    for (size_t i = 2; i < points.size(); ++i) area += Turn(points[0], points[i - 1], points[i]);
    return area < 0;
}

/// Clips one ear after another off an anticlockwise outline.
std::vector<int> Triangulate(std::span<const Vec2> points) {
    std::vector<int> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;

    for (size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        const int a = left[(at + left.size() - 1) % left.size()];
        const int b = left[at];
        const int c = left[(at + 1) % left.size()];
        const auto isInside = [&](int other) {
            const Vec2 p = points[other];
            return other != a && other != b && other != c && Turn(points[a], points[b], p) >= 0 &&
                   Turn(points[b], points[c], p) >= 0 && Turn(points[c], points[a], p) >= 0;
        };
        const bool isEar = Turn(points[a], points[b], points[c]) > 0 && std::ranges::none_of(left, isInside);
        // An outline that crosses itself runs out of ears, and must still come to an end.
        if (!isEar && ++misses <= left.size()) continue;
        triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + static_cast<ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

/// The outward offset of a corner that moves both of its sides by one unit.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 along = (Normalized(corner - before) + Normalized(after - corner)) / 2.0F;
    return Vec2(along.y, -along.x) / std::max(glm::dot(along, along), sharpestMitre);
}

}  // namespace

Polygon::Polygon(std::vector<Vec2> outline, Color color) {
    SetOutline(std::move(outline));
    SetColor(color);
}

void Polygon::SetOutline(std::vector<Vec2> value) {
    value.erase(std::unique(value.begin(), value.end()), value.end());
    if (value.size() > 1 && value.front() == value.back()) value.pop_back();
    if (IsClockwise(value)) std::ranges::reverse(value);
    Change(outline, value);
    triangles.clear();
}

std::vector<Vec2> Polygon::Rounded(std::span<const Vec2> points, int stepsPerPoint) {
    const auto at = [&](size_t index) { return points[index % points.size()]; };
    std::vector<Vec2> curve;
    for (size_t i = points.size(); i < 2 * points.size(); ++i) {
        const Vec2 leaving = at(i) + (at(i + 1) - at(i - 1)) / 6.0F;
        const Vec2 arriving = at(i + 1) - (at(i + 2) - at(i)) / 6.0F;
        for (int step = 0; step < stepsPerPoint; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(stepsPerPoint);
            const float u = 1 - t;
            curve.push_back(u * u * u * at(i) + 3 * u * t * (u * leaving + t * arriving) + t * t * t * at(i + 1));
        }
    }
    return curve;
}

void Polygon::BuildMesh(Mesh& mesh, const MeshContext& context) {
    if (outline.size() < 3 || context.rect.IsEmpty()) return;
    if (triangles.empty()) triangles = Triangulate(outline);

    const Patch white = Atlas::White();
    mesh.Use(white);
    // Each corner is a pair of vertices, half a pixel inside and outside, between which the edge fades.
    const int count = static_cast<int>(outline.size());
    const auto corner = [&](int index) { return context.rect.At(outline[(index + count) % count]); };
    for (int i = 0; i < count; ++i) {
        const Vec2 outward = Mitre(corner(i - 1), corner(i), corner(i + 1)) * (0.5F / context.pixelsPerUnit);
        mesh.AddVertex(corner(i) - outward, white.uvBottomLeft, GetColor());
        mesh.AddVertex(corner(i) + outward, white.uvBottomLeft, GetColor().WithAlpha(0));
        const int next = (i + 1) % count;
        mesh.AddQuad(2 * i, 2 * i + 1, 2 * next + 1, 2 * next);
    }
    for (size_t i = 0; i < triangles.size(); i += 3) {
        mesh.AddTriangle(2 * triangles[i], 2 * triangles[i + 1], 2 * triangles[i + 2]);
    }
}

}  // namespace corvel
