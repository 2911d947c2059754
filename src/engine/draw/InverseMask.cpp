/*
 * Covers a rectangle apart from a rounded, blurred hole. `FindOpening` expresses the other node's
 * rectangle in the mask's space, and `CheckDirty` stores it for the next build. The mesh is made
 * of spokes running outwards from the hole, which `Trim` cuts to the rectangle.
 */
#include "engine/draw/InverseMask.h"

#include <algorithm>
#include <array>

#include "engine/draw/Atlas.h"

namespace corvel {
namespace {

constexpr int stepsPerCorner = 16;
constexpr int blurSteps = 4;

/// Drops whatever lies outside the rectangle.
void Trim(Mesh& mesh, const Rect& rect) {
    for (const Vec2 corner : {rect.min, rect.max}) {
        mesh.Split({1, 0}, corner.x);
        mesh.Split({0, 1}, corner.y);
    }
    const std::vector<int> all = std::exchange(mesh.runs.back().indices, {});
    const auto position = [&](size_t i) { return mesh.vertices[all[i]].position; };
    for (size_t i = 0; i < all.size(); i += 3) {
        // After the splits no triangle straddles a side, so its middle tells whether it is inside.
        const Vec2 middle = (position(i) + position(i + 1) + position(i + 2)) / 3.0F;
        if (rect.Contains(middle)) mesh.AddTriangle(all[i], all[i + 1], all[i + 2]);
    }
}

}  // namespace

bool InverseMask::Contains(Vec2 point) const {
    // Found afresh, as `opening` is only as recent as the last drawing. Hits go by the hole's
    // plain rectangle, without its rounding or blur.
    const Opening now = FindOpening();
    const Vec2 inHole = Affine{now.right, {-now.right.y, now.right.x}, now.center}.Inverse().Point(point);
    return Graphic::Contains(point) && !Rect{-now.halfSize, now.halfSize}.Contains(inHole);
}

void InverseMask::BuildMesh(Mesh& mesh, const MeshContext& context) {
    const Patch white = Atlas::White();
    const float narrowest = std::min(opening.halfSize.x, opening.halfSize.y);
    if (narrowest <= 0) return mesh.AddQuad(context.rect, white, GetColor());

    const Affine toMask{opening.right, {-opening.right.y, opening.right.x}, opening.center};
    // At most half the narrower side: a hole of 200 by 60 with a radius of 40 gets 30, and so has
    // round ends.
    const float curve = std::min(std::max(radius, 0.0F), narrowest);
    // The blur shrinks with the hole, so that a closing hole leaves no spot behind.
    const float blur = std::max(std::min(softness, narrowest), 1 / context.pixelsPerUnit);
    // Long enough for the last ring to lie outside the rectangle wherever the hole is.
    const float beyond = blur + glm::length(context.rect.Size()) + glm::distance(context.rect.Center(), opening.center);

    // Spokes run outwards from the hole's edge, through the blur and past the mask's own rectangle.
    constexpr int perSpoke = blurSteps + 2;
    constexpr int spokes = 4 * (stepsPerCorner + 1);
    constexpr std::array<Vec2, 4> quadrants{Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)};
    mesh.Use(white);
    for (int spoke = 0; spoke < spokes; ++spoke) {
        const int quadrant = spoke / (stepsPerCorner + 1);
        // Spokes 16 and 17 both point at 90 degrees, but from neighbouring corners, so the quads
        // between them form a straight side.
        const Vec2 outward = Direction(static_cast<float>(spoke - quadrant) * 90 / stepsPerCorner);
        const Vec2 edge = (opening.halfSize - curve) * quadrants[quadrant] + outward * curve;
        for (int step = 0; step < perSpoke; ++step) {
            const float t = static_cast<float>(step) / blurSteps;
            const Vec2 position = toMask.Point(edge + outward * (step <= blurSteps ? t * blur : beyond));
            // On the outermost step `t` is 1.25, which `smoothstep` holds at 1.
            const Color shade = GetColor().WithAlpha(Alpha() * glm::smoothstep(0.0F, 1.0F, t));
            const int here = mesh.AddVertex(position, white.uvBottomLeft, shade);
            // Joins the last spoke to the first: 402 plus 6 wraps to 0. This needs the mesh to be
            // empty at the start.
            const int beside = (here + perSpoke) % (spokes * perSpoke);
            if (step > 0) mesh.AddQuad(here - 1, here, beside, beside - 1);
        }
    }
    Trim(mesh, context.rect);
}

InverseMask::Opening InverseMask::FindOpening() const {
    if (!hole || !hole->IsActiveInHierarchy()) return {};
    const Affine toMask = GetNode().WorldTransform().Inverse() * hole->WorldTransform();
    const Vec2 scale(glm::length(toMask.x), glm::length(toMask.y));
    // Leaves before the division below, as a flattened node can have a scale of 0.
    if (!toMask.IsInvertible()) return {};
    return {toMask.Point(hole->LocalRect().Center()), toMask.x / scale.x, hole->Size() * scale / 2.0F};
}

}  // namespace corvel
