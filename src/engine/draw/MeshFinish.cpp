/*
 * Applies fill, shine and tone to a mesh that is already built, by changing vertex colours. Since
 * colours blend in straight ramps between vertices, the mesh is first split wherever a ramp
 * starts, bends or ends. The alphas are set after that, and triangles left clear are dropped.
 */
#include "engine/draw/MeshFinish.h"

#include <algorithm>

namespace corvel {
namespace {

constexpr float shineOpacity = 0.7F;
/// How far the band leans to the right for each unit of height.
constexpr float shineSlant = 0.45F;

/// A straight edge, one pixel soft, with the visible side towards `normal`.
struct Edge {
    Vec2 point;
    Vec2 normal;
    // The size of one screen pixel in local units.
    float pixel;

    void Cut(Mesh& mesh) const {
        // Splitting half a pixel to either side gives the ramp of `Coverage` its ends; on the edge
        // itself it is 0.5.
        mesh.Split(normal, glm::dot(point, normal) - pixel / 2);
        mesh.Split(normal, glm::dot(point, normal) + pixel / 2);
    }
    float Coverage(Vec2 position) const { return Clamp01(glm::dot(position - point, normal) / pixel + 0.5F); }
};

/// `turn` is 1 for clockwise and -1 for anticlockwise.
void FillWedge(Mesh& mesh, Vec2 center, float pixel, float turn, float amount) {
    const Edge start{center, {turn, 0}, pixel};
    const Edge end{center, Direction(180 - 360 * amount) * Vec2(turn, 1), pixel};
    start.Cut(mesh);
    end.Cut(mesh);
    for (Vertex& vertex : mesh.vertices) {
        const float a = start.Coverage(vertex.position);
        const float b = end.Coverage(vertex.position);
        // At 0.25 clockwise, the end's upper half and the start's right half share the top right
        // quarter. Past half the two are joined instead: at 0.75 all but the top left remains.
        vertex.color.a *= amount <= 0.5F ? std::min(a, b) : std::max(a, b);
    }
}

}  // namespace

void ApplyFill(Mesh& mesh, const MeshContext& context, FillMode mode, float amount) {
    if (mode == FillMode::None || amount >= 1) return;
    if (amount <= 0) {
        mesh = {};
        return;
    }
    FillWedge(mesh, context.rect.Center(), 1 / context.pixelsPerUnit, mode == FillMode::Clockwise ? 1 : -1, amount);
    mesh.DropInvisible();
}

void ReduceToShine(Mesh& silhouette, const Rect& rect, float location, float width) {
    const Vec2 across(1, -shineSlant);
    const float halfWidth = width * rect.Width() / 2;
    const float first = glm::dot(rect.At({0, 1}), across) - halfWidth;
    const float last = glm::dot(rect.At({1, 0}), across) + halfWidth;
    // For a square of 100 from the origin and a width of 0.3, the middle runs from -60 to 115. At
    // 0.5 it is 27.5, which passes through the square's centre.
    const float middle = Lerp(first, last, location);

    for (const float offset : {-halfWidth, 0.0F, halfWidth}) silhouette.Split(across, middle + offset);
    for (Vertex& vertex : silhouette.vertices) {
        const float strength = InverseLerp(halfWidth, 0, std::abs(glm::dot(vertex.position, across) - middle));
        vertex.color = Color::White().WithAlpha(vertex.color.a * strength * shineOpacity);
    }
    silhouette.DropInvisible();
}

Color Toned(Color color, float level) {
    // The weights add up to 1, so a colour that is already grey stays as it is.
    const float grey = 0.3F * color.r + 0.59F * color.g + 0.11F * color.b;
    return Lerp(color, {grey, grey, grey, color.a}, level);
}

}  // namespace corvel
