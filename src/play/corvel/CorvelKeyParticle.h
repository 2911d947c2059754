#pragma once

#include <functional>
#include <string>

#include "engine/animation/Curve.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace corvel {

class Image;
class Text;
class ToneFilter;

/// The picture of a key on its way from one place to another.
class CorvelKeyParticle : public Component {
public:
    struct Flight {
        /// Both are followed as they move. Without either, the key lands in the next frame.
        Ref<Node> fromRT;
        Ref<Node> toRT;
        /// The progress sideways, which is also that of the size, and the progress upward.
        Curve curveX;
        Curve curveY;
        std::string myChar;
        /// A key that is given, and has a `FreeSprite`, is toned while it flies.
        bool isFree = false;
        SpritePtr FreeSprite;
        float time = 0;
    };

    Ref<Text> charText;
    Ref<Image> myImage;
    Ref<Node> myRT;
    Ref<ToneFilter> myEffect;

    Task _animate(Flight flight, std::function<void(CorvelKeyParticle&)> Callback);

private:
    /// Goes these fractions of the way.
    void Place(const Flight& flight, Vec2 progress) const;
};

}  // namespace corvel
