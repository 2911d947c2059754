#pragma once

#include <optional>

#include "engine/animation/Curve.h"
#include "engine/scene/Node.h"

namespace corvel {

class Body;
class Graphic;
class ParticleEmitter;

enum class BeeParticlePoolState { Unused = 0, Activated = 1, FreeAnim = 2, Anim = 3 };

/// One flying coin, or anything else that flies like one. Positions are in the world.
class MoneyParticle : public Component {
public:
    /// What a flight is made of. It runs in scaled time, but for `forceWait`.
    struct Flight {
        Vec2 startPosition{0};
        Vec2 targetPosition{0};
        /// The random push. A force of 50 gives up to one world unit a second on each axis.
        float force = 0;
        /// The seconds of growing, of hovering, of waiting (in real time) and of flying, in that order.
        float forceTime = 0;
        float waitOnAir = 0;
        float forceWait = 0;
        float moveTime = 0;
        /// The fraction of the way covered on each axis, which may overshoot.
        Curve curve_x;
        Curve curve_y;
        /// Runs once the flight's progress has passed the threshold.
        Action almostFinishCallback;
        float advanceAlmostFinishedCallback = 1;
        /// Runs when it has landed and its trail has died out. Then its node is switched off.
        Action callback;
        /// It has its full size and colour from start to end.
        bool InstantInit = false;
    };

    /// The one on the node, if any, unless set.
    Ref<Body> myBody;
    /// The trail, if it has one.
    Ref<ParticleEmitter> myParticles;
    Ref<Graphic> myImage;
    /// Over the progress of the flight.
    ColorGradient gradient{{0, Color::White()}};
    Curve Scale = Curve::Constant(1);
    bool AutoRotate = false;
    float maxScale = 1;
    BeeParticlePoolState myState = BeeParticlePoolState::Unused;
    TaskHandle routine;

    /// Stops whatever it was doing. Its node must be active.
    void Animate(Flight flight);
    /// Drifts about the box between the two points. Does nothing until an earlier drift has had its `StopWander`.
    void AnimateWander(Vec2 initPos, Vec2 endPos, float speed, Curve curve);
    void StopWander();
    /// Gives it back to its pool at once.
    void destroyThisCoin();

    void SetScale(float scale) { GetNode().SetScale(scale); }
    void SetImageAlpha(float alpha);
    /// The body moves it, and the trail stops; and the reverse.
    void ActivateBody();
    void DeactivateBody();
    /// From -1 to 1 on each axis.
    static Vec2 Random01();

private:
    Body* FindBody();
    void ShowAt(float progress, float scale);
    Task Run(Flight flight);
    Task Grow(float seconds, bool keepsSize);
    Task Hover(float seconds);
    Task Fly(Flight flight);
    Task Wander(Vec2 initPos, Vec2 endPos, float speed, Curve curve);

    std::optional<TaskHandle> wander;
};

}  // namespace corvel
