/*
 * Builds a graphic's mesh on demand and keeps it until something it depends on changes. Setters
 * mark it dirty; `CurrentMesh` checks that flag, the context and the atlas generation. `Rebuild`
 * then applies fill, effects, tone and shine in that order, and replaces the kept mesh together
 * with its bounds and stamp.
 */
#include "engine/draw/Graphic.h"

#include <utility>

#include "engine/draw/Atlas.h"
#include "engine/draw/MeshEffect.h"
#include "engine/draw/MeshFinish.h"

namespace corvel {
namespace {

// Shared by all graphics and raised before use, so a stamp of 0 means not yet built.
uint64_t lastMeshStamp = 0;

Rect BoundsOf(const Mesh& mesh) {
    if (mesh.vertices.empty()) return {};
    Rect bounds = Rect::FromSize(mesh.vertices.front().position, Vec2(0));
    for (const Vertex& vertex : mesh.vertices) bounds = bounds.Including(vertex.position);
    return bounds;
}

}  // namespace

void Graphic::SetFillAmount(float value) {
    Change(fillAmount, Clamp01(value));
}

bool Graphic::Contains(Vec2 point) const {
    const Rect rect = GetNode().LocalRect();
    return Rect{rect.min - hitMargin, rect.max + hitMargin}.Contains(point);
}

const Mesh& Graphic::CurrentMesh(const MeshContext& context) {
    // May set `dirty`, so it has to run before the flag is read.
    CheckDirty();
    if (dirty || context != builtFor || atlasGeneration != Atlas::Generation()) Rebuild(context);
    return builtMesh;
}

void Graphic::OnDisable() {
    builtMesh = {};
    MarkDirty();
}

void Graphic::Rebuild(const MeshContext& context) {
    // The old mesh stays until the new one is done, or a texture that only they use would be painted all over again.
    Mesh mesh;
    mesh.vertices.reserve(builtMesh.vertices.size());
    BuildFilled(mesh, context);

    for (Component& component : GetNode().Components()) {
        auto* effect = &component == this ? nullptr : dynamic_cast<MeshEffect*>(&component);
        if (effect && effect->IsLive()) effect->ModifyMesh(mesh);
    }
    // Comes after the effects, so that colours they set are toned too, and before the shine, which
    // stays white.
    if (context.tone > 0) {
        for (Vertex& vertex : mesh.vertices) vertex.color = Toned(vertex.color, context.tone);
    }
    if (shineLocation > 0 && shineLocation < 1 && shineWidth > 0) {
        Mesh band;
        // The band is filled like the graphic, so no light falls on the part not yet revealed.
        BuildFilled(band, {.rect = context.rect, .pixelsPerUnit = context.pixelsPerUnit, .silhouette = true});
        ReduceToShine(band, context.rect, shineLocation, shineWidth);
        mesh.Append(band);
    }

    builtMesh = std::move(mesh);
    meshBounds = BoundsOf(builtMesh);
    meshStamp = ++lastMeshStamp;
    builtFor = context;
    atlasGeneration = Atlas::Generation();
    dirty = false;
}

void Graphic::BuildFilled(Mesh& target, const MeshContext& context) {
    BuildMesh(target, context);
    ApplyFill(target, context, fillMode, fillAmount);
}

}  // namespace corvel
