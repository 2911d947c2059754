#pragma once

#include "engine/base/Affine.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"

namespace corvel {

/// Fills the node's rectangle, except for a soft, rounded hole that follows another node. Hits pass through the hole.
class InverseMask : public Graphic {
public:
    explicit InverseMask(Color color = Color::White()) { SetColor(color); }

    /// Its rectangle, with any scale and rotation, is left clear. There is no hole while it is inactive.
    Ref<Node> hole;

    void SetRadius(float value) { Change(radius, value); }
    /// The width of the blurred band around the hole.
    void SetSoftness(float value) { Change(softness, value); }

    bool Contains(Vec2 point) const override;

protected:
    void BuildMesh(Mesh& mesh, const MeshContext& context) override;
    void CheckDirty() override { Change(opening, FindOpening()); }

private:
    /// The hole in the mask's own space.
    struct Opening {
        Vec2 center{0, 0};
        Vec2 right{1, 0};
        Vec2 halfSize{0, 0};

        bool operator==(const Opening&) const = default;
    };

    Opening FindOpening() const;

    float radius = 40;
    float softness = 24;
    Opening opening;
};

}  // namespace corvel
