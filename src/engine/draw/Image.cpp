/*
 * Builds the quads or the grid that show a sprite in its node's rectangle. `BuildMesh` chooses
 * which looks to lay over each other, and `AddPicture` fits each one and asks the sprite for a
 * patch to match.
 */
#include "engine/draw/Image.h"

#include <array>
#include <utility>

namespace corvel {
namespace {

/// The lines of one axis of a sliced picture. Borders that do not fit share the room.
std::array<Mesh::GridLine, 4> Slices(float from, float to, float border, float spriteSide) {
    // A border of 20 on a sprite 100 wide, shown 30 wide, gives lines at 0, 15, 15 and 30 with
    // fractions 0, 0.2, 0.8 and 1. The middle has no width, and `AddGrid` leaves it out.
    const float shown = std::min(border, (to - from) / 2);
    const float fraction = std::min(border / spriteSide, 0.5F);
    return {{{from, 0}, {from + shown, fraction}, {to - shown, 1 - fraction}, {to, 1}}};
}

}  // namespace

Image::Image(SpritePtr sprite, Color color) : sprite(std::move(sprite)) {
    SetColor(color);
}

void Image::SetBorder(Vec2 value) {
    Change(border, glm::max(value, 0.0F));
    SetFit(Fit::Sliced);
}

void Image::BuildMesh(Mesh& mesh, const MeshContext& context) {
    if (!sprite || context.rect.IsEmpty()) return;
    if (context.silhouette) return AddPicture(mesh, context, Sprite::Look::Silhouette, GetColor());
    if (context.tone < 1) AddPicture(mesh, context, Sprite::Look::Plain, GetColor());
    // Laid over the plain picture, which keeps its full alpha, so an opaque image does not turn
    // see-through halfway.
    if (context.tone > 0) AddPicture(mesh, context, Sprite::Look::Toned, GetColor().WithAlpha(Alpha() * context.tone));
}

void Image::AddPicture(Mesh& mesh, const MeshContext& context, Sprite::Look look, Color tint) const {
    const Rect& rect = context.rect;
    const Vec2 natural = sprite->Size();
    const Vec2 zoom = rect.Size() / natural;
    const auto patchAt = [&](Vec2 size) { return sprite->PatchFor(size * context.pixelsPerUnit, look); };

    switch (fit) {
        case Fit::Inside: {
            // A 200 by 100 sprite in a 100 by 100 rectangle has zooms of 0.5 and 1, and is shown
            // at 100 by 50.
            const Vec2 size = natural * std::min(zoom.x, zoom.y);
            return mesh.AddQuad(Rect::Around(rect.Center(), size), patchAt(size), tint);
        }
        case Fit::Stretch: return mesh.AddQuad(rect, patchAt(rect.Size()), tint);
        case Fit::Sliced:
            return mesh.AddGrid(Slices(rect.min.x, rect.max.x, border.x, natural.x),
                                Slices(rect.min.y, rect.max.y, border.y, natural.y), patchAt(natural), tint);
    }
}

}  // namespace corvel
