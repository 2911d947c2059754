#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/DrawOrder.h"
#include "engine/draw/Mesh.h"
#include "platform/Renderer.h"

namespace corvel {

/// The meshes that make up one frame, in order. Building it touches no pixel.
class DrawList {
public:
    /// Takes the screen as it is now, and says whether that differs from what the list held before.
    bool Build();

    /// The number of times that the renderer has to change its texture or its clipping, and one.
    int CountBatches() const;
    /// Only straight after `Build`, while the meshes stand.
    void Render(Renderer& renderer);

private:
    struct Item {
        const Mesh* mesh;
        uint64_t meshStamp;
        Affine toScreen;
        float alpha;
        Rect clip;

        bool operator==(const Item&) const = default;
    };

    void Add(const PlacedGraphic& placed);
    void AddVertices(const Item& item);
    /// Calls `visit(item, run, startsBatch)` for each run of triangles.
    template <class Visitor>
    void ForEachRun(Visitor visit) const;

    std::vector<Item> items;
    Vec2 screenSize{0};

    // Kept only for their memory.
    std::vector<Item> previousItems;
    std::vector<PlacedGraphic> placedGraphics;
    std::vector<Renderer::Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace corvel
