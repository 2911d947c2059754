/*
 * Turns the visible graphics into a list of meshes with transforms and clips, and draws it in
 * batches. `Build` refills the list within `Atlas::Fill`, which may repeat the pass, and compares
 * it with the previous one. `CountBatches` and `Render` both walk it with `ForEachRun`, which
 * marks each change of texture or clip, so they agree on where batches start.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/Atlas.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Screen.h"

namespace corvel {
namespace {

constexpr float coarsestZoom = 0.25F;
constexpr float finestDensity = 4096;

/// Steps are a quarter of an octave apart, so that something that grows needs only a few sizes of its glyphs and
/// corners.
float Density(const PlacedGraphic& placed) {
    const Affine& transform = placed.localToScreen;
    const float resting = placed.placement.restingDensity;
    // The longer of the two axes counts, so a graphic stretched one way still gets enough detail.
    const float exact = std::sqrt(std::max(glm::dot(transform.x, transform.x), glm::dot(transform.y, transform.y)));
    const float zoom = std::min(exact, finestDensity) / resting;
    if (zoom > 0.92F && zoom < 1.09F) return resting;
    const float stepsPerOctave = zoom < coarsestZoom ? 1 : 4;
    // A zoom of 1.5 is 0.585 octaves, or 2.34 steps; rounded to 2, that gives 1.41 times the
    // resting density. Below a zoom of 0.25 the steps are whole octaves.
    return resting * std::exp2(std::round(std::log2(zoom) * stepsPerOctave) / stepsPerOctave);
}

Pixel Premultiplied(const Color& color, float opacity) {
    const float alpha = Clamp01(color.a) * opacity * 255;
    // Adding a half rounds to the nearest level: opaque red at opacity 0.5 becomes 128, 0, 0, 128.
    const auto level = [alpha](float channel) { return static_cast<uint8_t>(Clamp01(channel) * alpha + 0.5F); };
    return {level(color.r), level(color.g), level(color.b), level(1)};
}

}  // namespace

bool DrawList::Build() {
    items.swap(previousItems);
    PlaceVisibleGraphics(placedGraphics);
    Atlas::Fill([this] {
        // A repeated pass would otherwise list the graphics twice.
        items.clear();
        for (const PlacedGraphic& placed : placedGraphics) Add(placed);
    });
    // The new size is stored as the old one is compared, and a resize counts as a change even if
    // the items are equal.
    return std::exchange(screenSize, Screen::Size()) != Screen::Size() || items != previousItems;
}

void DrawList::Add(const PlacedGraphic& placed) {
    Graphic& graphic = *placed.graphic;
    const Placement& placement = placed.placement;
    Affine toScreen = placed.localToScreen;
    if (!toScreen.IsInvertible() || (graphic.StaysInRect() && placed.VisibleRect().IsEmpty())) return;

    const Mesh& mesh = graphic.CurrentMesh({graphic.GetNode().LocalRect(), Density(placed), placement.tone});
    if (mesh.runs.empty() || !BoundsOf(graphic.MeshBounds(), toScreen).Overlaps(placement.clip)) return;

    if (graphic.snapsToPixels && toScreen.x.y == 0) toScreen.origin = glm::round(toScreen.origin);
    // The mesh's address alone would not show that its contents had changed, so the stamp is
    // compared too.
    items.push_back({&mesh, graphic.MeshStamp(), toScreen, placement.alpha, placement.clip});
}

template <class Visitor>
void DrawList::ForEachRun(Visitor visit) const {
    const Texture* texture = nullptr;
    Rect clip;
    for (const Item& item : items) {
        for (const Mesh::Run& run : item.mesh->runs) {
            if (!run.texture || run.indices.empty()) continue;
            // The texture starts as null and runs without one are skipped, so the first run
            // visited starts a batch.
            visit(item, run, run.texture.get() != texture || item.clip != clip);
            texture = run.texture.get();
            clip = item.clip;
        }
    }
}

int DrawList::CountBatches() const {
    int batches = 0;
    ForEachRun([&](const Item&, const Mesh::Run&, bool startsBatch) { batches += startsBatch ? 1 : 0; });
    return batches;
}

void DrawList::Render(Renderer& renderer) {
    Texture* texture = nullptr;
    Renderer::Area clip;
    const Item* lastAdded = nullptr;
    int firstVertex = 0;

    const auto flush = [&] {
        if (texture) renderer.Draw(texture->Realize(renderer), clip, vertices, indices);
        vertices.clear();
        indices.clear();
        // Vertices are shared by a mesh's runs only within a batch, so a mesh that goes on into
        // the next has to be added again.
        lastAdded = nullptr;
    };
    ForEachRun([&](const Item& item, const Mesh::Run& run, bool startsBatch) {
        if (startsBatch) {
            flush();
            texture = run.texture.get();
            const Rect whole{glm::round(item.clip.min), glm::round(item.clip.max)};
            // The renderer counts y from the top: on a screen 1000 high, a clip from 200 to 600
            // starts at 400.
            clip = {glm::ivec2(whole.min.x, screenSize.y - whole.max.y), glm::ivec2(whole.Size())};
        }
        if (std::exchange(lastAdded, &item) != &item) {
            firstVertex = static_cast<int>(vertices.size());
            AddVertices(item);
        }
        for (const int index : run.indices) indices.push_back(firstVertex + index);
    });
    // No later run starts a batch after the last one, so it is drawn here.
    flush();
}

void DrawList::AddVertices(const Item& item) {
    // The renderer's y runs down.
    const Affine toWindow = Affine{{1, 0}, {0, -1}, {0, screenSize.y}} * item.toScreen;
    for (const Vertex& vertex : item.mesh->vertices) {
        vertices.push_back({toWindow.Point(vertex.position), vertex.uv, Premultiplied(vertex.color, item.alpha)});
    }
}

}  // namespace corvel
