/*
 * Works out where each graphic stands on the screen and which covers which. The walk over the
 * scene fills flat lists that refer to each other by index, and is repeated only when the tree's
 * version changes. Placements and layers are computed anew on each call, then the stretches are
 * sorted and their graphics copied out, lowest first. Drawing and hit testing share this pass, so
 * the pointer meets graphics in the order in which they are painted.
 */
#include "engine/draw/DrawOrder.h"

#include <algorithm>
#include <climits>
#include <span>

#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Scenes.h"

namespace corvel {
namespace {

/// The part of the scene tree that matters for drawing, flattened, and kept for as long as the tree keeps its shape.
class DrawTree {
public:
    template <class Wanted>
    void Place(std::vector<PlacedGraphic>& placed, Wanted wanted) {
        // Comes before the version check and the reading of transforms, so that both see its
        // changes.
        Canvas::FitAll();
        if (version != Node::TreeVersion()) Gather();
        PlaceScopes();
        // Equal layers fall back to the place in the tree. A nested canvas without a sort order
        // has its parent's layer, so its stretch stays between the parent's graphics before and
        // after it.
        std::ranges::sort(stretches, {},
                          [&](const Stretch& s) { return std::pair(scopes[s.canvasScope].layer, s.first); });

        placed.clear();
        for (const Stretch& stretch : stretches) {
            for (const Entry& entry : std::span(entries).subspan(stretch.first, stretch.count)) {
                const Placement& placement = scopes[entry.scope].placement;
                if (!placement.shown || !wanted(*entry.graphic, placement)) continue;
                const Affine& toWorld = entry.graphic->GetNode().WorldTransform();
                placed.push_back({entry.graphic, placement.worldToScreen * toWorld, placement});
            }
        }
    }

private:
    struct Layer {
        int cameraDepth = 0;
        int sortOrder = 0;
        size_t placeInTree = 0;

        // Compares the fields in the order of their declaration, so moving one changes what covers
        // what.
        auto operator<=>(const Layer&) const = default;
    };

    /// What lies under one `DrawComponent`. The first scope is the screen itself.
    struct Scope {
        DrawComponent* component = nullptr;
        Canvas* canvas = nullptr;
        bool isRootCanvas = false;
        size_t outer = 0;
        Placement placement;
        Layer layer;
    };

    struct Entry {
        Graphic* graphic;
        size_t scope;
    };

    /// Consecutive entries of one canvas.
    struct Stretch {
        size_t canvasScope;
        size_t first;
        size_t count;
    };

    void Gather() {
        version = Node::TreeVersion();
        scopes.assign(1, {});
        entries.clear();
        stretches.clear();
        for (const Node* root : Scenes::Roots()) Gather(*root, 0, 0);
    }

    void Gather(const Node& node, size_t scope, size_t canvasScope) {
        if (!node.IsActiveInHierarchy()) return;
        // The canvas comes first, because a mask on its node has to know the camera.
        if (auto* canvas = node.Get<Canvas>()) {
            scopes.push_back({canvas, canvas, canvasScope == 0, scope});
            scope = canvasScope = scopes.size() - 1;
        }
        const size_t firstEntry = entries.size();
        for (Component& component : node.Components()) {
            if (!component.IsLive()) continue;
            if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
                AddEntry(*graphic, canvasScope);
            } else if (auto* other = dynamic_cast<DrawComponent*>(&component); other && !dynamic_cast<Canvas*>(other)) {
                scopes.push_back({.component = other, .outer = scope});
                scope = scopes.size() - 1;
            }
        }
        // Set after the loop, so that a mask applies to its node's graphics even when it is listed
        // after them. If an image is followed by a mask that becomes scope 5, the image moves from
        // the provisional 0 to 5.
        for (Entry& entry : std::span(entries).subspan(firstEntry)) entry.scope = scope;
        for (const Node& child : node.Children()) Gather(child, scope, canvasScope);
    }

    // Opens a new stretch when the canvas changes. A parent's graphic, a nested canvas's graphic
    // and another of the parent's make three stretches.
    void AddEntry(Graphic& graphic, size_t canvasScope) {
        if (stretches.empty() || stretches.back().canvasScope != canvasScope) {
            stretches.push_back({canvasScope, entries.size(), 0});
        }
        ++stretches.back().count;
        entries.push_back({&graphic, 0});
    }

    void PlaceScopes() {
        scopes.front().placement.clip = Screen::Bounds();
        // One pass is enough, because an outer scope has a smaller index than those inside it. The
        // component adjusts a copy of the outer placement, so siblings do not affect each other.
        for (size_t i = 1; i < scopes.size(); ++i) {
            Scope& scope = scopes[i];
            scope.placement = scopes[scope.outer].placement;
            scope.component->Place(scope.placement);

            scope.layer = scopes[scope.outer].layer;
            if (scope.isRootCanvas) {
                const Camera* viewer = scope.canvas->Viewer();
                // Without a viewer the canvas gets the greatest depth and is drawn late. On a tie,
                // `i` puts the later canvas on top.
                scope.layer = {viewer ? viewer->depth : INT_MAX, scope.canvas->sortOrder.value_or(0), i};
            } else if (scope.canvas && scope.canvas->sortOrder) {
                // The number competes with root canvases of the same camera depth too: a 2 inside
                // a root of 5 is drawn beneath that root's own graphics.
                scope.layer = {scope.layer.cameraDepth, *scope.canvas->sortOrder, i};
            }
        }
    }

    uint64_t version = 0;
    std::vector<Scope> scopes;
    std::vector<Entry> entries;
    std::vector<Stretch> stretches;
};

DrawTree tree;

}  // namespace

Rect PlacedGraphic::VisibleRect() const {
    return BoundsOf(graphic->GetNode().LocalRect(), localToScreen).Intersection(placement.clip);
}

bool PlacedGraphic::IsHitAt(Vec2 screenPoint) const {
    // The inverse is taken only after `IsInvertible`, so a graphic scaled to nothing is not hit.
    return graphic->catchesHits && placement.blocksHits && placement.clip.Contains(screenPoint) &&
           localToScreen.IsInvertible() && graphic->Contains(localToScreen.Inverse().Point(screenPoint));
}

std::vector<PlacedGraphic> PlacedGraphics() {
    std::vector<PlacedGraphic> placed;
    tree.Place(placed, [](const Graphic&, const Placement&) { return true; });
    return placed;
}

void PlaceVisibleGraphics(std::vector<PlacedGraphic>& placed) {
    tree.Place(placed, [](const Graphic& graphic, const Placement& placement) {
        return placement.alpha > 0 && graphic.Alpha() > 0 && !placement.clip.IsEmpty();
    });
}

Graphic* TopmostGraphicAt(Vec2 screenPoint) {
    std::vector<PlacedGraphic> catchers;
    tree.Place(catchers, [](const Graphic& graphic, const Placement&) { return graphic.catchesHits; });
    // Searches backwards, because the last graphic is the topmost. Alpha plays no part, so a clear
    // blocker still stops the pointer.
    const auto hit = std::find_if(catchers.rbegin(), catchers.rend(),
                                  [&](const PlacedGraphic& placed) { return placed.IsHitAt(screenPoint); });
    return hit == catchers.rend() ? nullptr : hit->graphic;
}

}  // namespace corvel
