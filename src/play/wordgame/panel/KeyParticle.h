#pragma once

#include <functional>
#include <string>

#include "core/util/IntVector.h"
#include "engine/animation/Curve.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"

namespace corvel {

class Animator;
class Image;
class OpacityGroup;
class ParticleEmitter;
class Text;

/// One letter on its way from the preview to a cell or to the hidden-words button.
class KeyParticle : public Component {
public:
    using Callback = std::function<void(KeyParticle&)>;

    struct Flight {
        Ref<Node> from;
        /// In world units.
        Vec2 initialOffset{0};
        /// Followed if it moves. The letter takes on its size.
        Ref<Node> to;
        float delay = 0;
        float time = 0;
        std::string mystring;
        Curve curveX;
        Curve curveY;
        IntVector keyboardPos;
        /// Told when the letter has landed.
        Callback callback;
        /// The letter's scale at the end.
        float scale = 1;
    };

    Ref<Image> myImage;
    Ref<Text> myText;
    Color textColor;
    Ref<OpacityGroup> myCG;
    /// The id of the cell that it flies to.
    IntVector myKeyBoardPos;
    /// Both optional.
    Ref<Animator> freeStarsAnimator;
    Ref<ParticleEmitter> freeStarsParticles;

    void Animate(Flight flight);
    /// Stays on `fromRT` as `sprite`, and calls back after `time` seconds.
    void AnimateSameHint(const Node& fromRT, float time, const SpritePtr& sprite, Callback callback);
    void GotToStop() { StopAllTasks(); }
    void SetColorImage(Color color);
    void FireFreeStartsParticleSystem();

private:
    Task Fly(Flight flight);

    Vec2 originalSize{0};
};

}  // namespace corvel
