#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

namespace corvel {

/// Shows a sprite, tinted by the graphic's colour. Without a sprite it shows nothing: a plain box is a `Shape`.
class Image : public Graphic {
public:
    enum class Fit {
        /// As large as fits the rectangle, in its own proportions.
        Inside,
        Stretch,
        /// Stretches the middle and keeps the border.
        Sliced,
    };

    explicit Image(SpritePtr sprite = nullptr, Color color = Color::White());

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(const SpritePtr& value) { Change(sprite, value); }
    void SetFit(Fit value) { Change(fit, value); }
    /// Makes the image sliced. The border is in the sprite's pixels, each of which is shown as one unit.
    void SetBorder(Vec2 value);

    bool StaysInRect() const override { return true; }

protected:
    void BuildMesh(Mesh& mesh, const MeshContext& context) override;

private:
    void AddPicture(Mesh& mesh, const MeshContext& context, Sprite::Look look, Color tint) const;

    SpritePtr sprite;
    Fit fit = Fit::Inside;
    Vec2 border{0, 0};
};

}  // namespace corvel
