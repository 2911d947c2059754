#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/draw/Mesh.h"
#include "engine/scene/Node.h"

namespace corvel {

/// What a mesh is built for.
struct MeshContext {
    /// The node's rectangle, in its own space.
    Rect rect;
    /// Screen pixels to one local unit: exact at a scale of 1, and in coarse steps while something grows or zooms.
    float pixelsPerUnit = 1;
    /// From 0 to 1, set by a `ToneFilter`. Vertex colours are toned for the graphic; a coloured texture is its own job.
    float tone = 0;
    /// The mesh is wanted for its outline alone, so textures should be white.
    bool silhouette = false;

    bool operator==(const MeshContext&) const = default;
};

/// The way round, from the top, in which a graphic is revealed as its fill amount goes from 0 to 1.
enum class FillMode { None, Clockwise, Anticlockwise };

/// Something that is drawn, and can be hit by the pointer, under a canvas: parents before children, siblings in order.
class Graphic : public Component {
public:
    /// Whether the pointer stops here. Off by default: widgets and blockers switch it on.
    bool catchesHits = false;
    /// Units by which the hit area reaches beyond the rectangle, on each side.
    Vec2 hitMargin{0, 0};
    /// The mesh's origin is put on a whole pixel while it is not rotated, which keeps lettering sharp.
    bool snapsToPixels = false;

    Color GetColor() const { return color; }
    void SetColor(Color value) { Change(color, value); }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { Change(color.a, value); }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    void SetFillMode(FillMode value) { Change(fillMode, value); }

    /// A slanted band of light: out of sight on the left at 0 and on the right at 1.
    float ShineLocation() const { return shineLocation; }
    void SetShineLocation(float value) { Change(shineLocation, value); }
    /// As a fraction of the graphic's width.
    float ShineWidth() const { return shineWidth; }
    void SetShineWidth(float value) { Change(shineWidth, value); }

    /// Has the mesh built again before it is next drawn. A change of rectangle or scale does so by itself.
    void MarkDirty() { dirty = true; }

    /// Whether a point in the node's own space is on the graphic.
    virtual bool Contains(Vec2 point) const;

    /// The mesh as it is drawn: built, filled, toned, changed by the node's effects and lit by the shine.
    const Mesh& CurrentMesh(const MeshContext& context);
    /// No two builds of any mesh have the same stamp.
    uint64_t MeshStamp() const { return meshStamp; }
    Rect MeshBounds() const { return meshBounds; }
    /// Whether the mesh never leaves the node's rectangle, and so need not be built while that is out of sight.
    virtual bool StaysInRect() const { return false; }

protected:
    /// Fills the empty `mesh`, in the node's own space and in the graphic's colour. Never called in a run that draws
    /// nothing, so no game logic may depend on it.
    virtual void BuildMesh(Mesh& mesh, const MeshContext& context) = 0;
    /// Called before each drawing, for a graphic that has to look around to know whether it is dirty.
    virtual void CheckDirty() {}

    /// Lets go of the mesh and its textures. An override calls it.
    void OnDisable() override;

    /// Assigns a field that the mesh depends on.
    template <typename T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkDirty();
    }

private:
    void Rebuild(const MeshContext& context);
    void BuildFilled(Mesh& target, const MeshContext& context);

    Color color;
    FillMode fillMode = FillMode::None;
    float fillAmount = 1;
    float shineLocation = 0;
    float shineWidth = 0.3F;

    bool dirty = true;
    Mesh builtMesh;
    MeshContext builtFor;
    uint32_t atlasGeneration = 0;
    uint64_t meshStamp = 0;
    Rect meshBounds;
};

}  // namespace corvel
