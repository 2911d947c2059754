#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Node.h"

namespace corvel {

class UILetter;
class UIWord;

/// A cell, and the world x at which a bee passes over it.
struct ParticleWatchPoint {
    float xPosition = 0;
    Ref<UILetter> letter;
};

/// A bee that crosses a word from the right, and then drops onto its first letter. Positions are in the world.
class BeeParticle : public Component {
public:
    struct Flight {
        /// Once it is found, the flight ends at once.
        Ref<UIWord> word;
        float Scale = 1;
        Vec2 from{0};
        Vec2 p1_To{0};
        Vec2 p2_To{0};
        float p1_time = 0;
        float p2_time = 0;
        /// The height of the wobble, whose shape is `p1_YOffsetCurve`.
        float p1_YOffset = 0;
        Curve p1_CurveX;
        Curve p1_CurveY;
        Curve p1_YOffsetCurve;
        Curve p2_X;
        Curve p2_Y;
        std::vector<ParticleWatchPoint> watchList;
        /// Told of every watch point once, however the flight ends. Each of the three may be empty.
        std::function<void(UILetter& cell, Vec2 position)> p1_WatchPositionCallback;
        std::function<void(UIWord&)> p1_callback;
        std::function<void(UIWord&)> p2_callback;
    };

    /// Its node is switched off at the end.
    void Animate(Flight flight);

private:
    Task Fly(Flight flight);
};

}  // namespace corvel
