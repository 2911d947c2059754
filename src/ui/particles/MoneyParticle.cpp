/*
 * Takes one coin through timed stages: a random push, growth while a physics body moves it, a
 * damped hover, a wait, and a flight to the target along one curve for each axis. `Run` awaits
 * these in order, then hides the coin, lets its trail die out, reports back and switches the node
 * off, which frees the coin for reuse. The body and `Fly` both move the node, so the body has to
 * be off before the flight begins. A separate endless drift, `Wander`, moves the node by itself
 * until it is stopped.
 */
#include "ui/particles/MoneyParticle.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/effects/Body.h"
#include "engine/effects/ParticleEmitter.h"

namespace corvel {
namespace {

/// How long the push of a burst acts.
constexpr float pushSeconds = 0.02F;
// The factor on the velocity falls from 1 to 0 within 1 / 4 = 0.25 seconds. A longer hover would
// make it negative and turn the coin round, so change this together with the hover time.
constexpr float hoverDamping = 4;

/// A progress that runs to and fro between 0 and 1, from a random start.
class Swing {
public:
    float Advance(float step) {
        value += rising ? step : -step;
        if (value < 0 || value > 1) {
            // Past the lower end it bounces by the overshoot, so -0.1 becomes 0.1; past the upper
            // end it is held, so 1.2 becomes 1. Either way the direction turns.
            value = std::min(std::abs(value), 1.0F);
            rising = !rising;
        }
        return value;
    }

private:
    // Must stay declared before `rising`, whose initial value reads it.
    float value = Random::Value();
    bool rising = value > 0.25F;
};

}  // namespace

void MoneyParticle::Animate(Flight flight) {
    StopAllTasks();
    routine = Start(Run(std::move(flight)));
}

Task MoneyParticle::Run(Flight flight) {
    GetNode().SetWorldPosition(flight.startPosition);
    ActivateBody();
    if (Body* body = FindBody()) body->AddImpulse(Random01() * flight.force * pushSeconds);
    if (flight.InstantInit) {
        ShowAt(0.5F, 1);
    } else {
        ShowAt(0, Scale.Evaluate(0));
    }

    // With no time to grow, `Grow` would set the alpha to 0 and never enter its loop, leaving the
    // coin invisible through the hover.
    if (flight.forceTime > 0) co_await Grow(flight.forceTime, flight.InstantInit);
    co_await Hover(flight.waitOnAir);
    if (flight.forceWait > 0) co_await RealSeconds(flight.forceWait);
    co_await Fly(flight);

    SetImageAlpha(0);
    GetNode().SetWorldPosition(flight.targetPosition);
    SetScale(maxScale);
    if (myParticles) {
        myParticles->Stop();
        // Particles already in the air live this long, and switching the node off sooner would cut
        // them short.
        co_await Seconds(myParticles->style.lifetime);
    }
    // The node is still active here, so a burst started from the callback cannot be given this
    // same coin.
    Call(flight.callback);
    myState = BeeParticlePoolState::Unused;
    GetNode().SetActive(false);
}

Task MoneyParticle::Grow(float seconds, bool keepsSize) {
    // Or it would flash up whole for the frame before it grows.
    if (!keepsSize) SetImageAlpha(0);
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        const float progress = Clamp01(elapsed / seconds);
        if (!keepsSize) SetScale(progress * maxScale);
        SetImageAlpha(progress);
    }
}

Task MoneyParticle::Hover(float seconds) {
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        if (Body* body = FindBody()) body->velocity *= 1 - hoverDamping * elapsed;
    }
    // From here on nothing moves the coin until `Fly` does, but its trail already runs during the
    // real-time wait.
    DeactivateBody();
}

Task MoneyParticle::Fly(Flight flight) {
    Node& node = GetNode();
    const Vec2 from = node.WorldPosition();
    // Each frame shows the point that the one before it worked out.
    Vec2 next = from;
    float progress = 0;
    while (progress < 1) {
        if (!flight.InstantInit) ShowAt(progress, Scale.Evaluate(progress) * maxScale);
        node.SetWorldPosition(next);

        // A flight without duration completes in its first frame instead of dividing by zero.
        progress += flight.moveTime > 0 ? Time::Delta() / flight.moveTime : 1;
        if (progress > flight.advanceAlmostFinishedCallback) CallOnce(flight.almostFinishCallback);
        const Vec2 covered{flight.curve_x.Evaluate(progress), flight.curve_y.Evaluate(progress)};
        next = from + (flight.targetPosition - from) * covered;
        if (AutoRotate) node.SetRotation(glm::degrees(std::atan2(next.y, next.x)));

        // The loop ends after this frame, so the landing point is shown now; there is no later
        // pass to show it.
        if (progress >= 1) node.SetWorldPosition(next);
        co_await NextFrame();
    }
}

void MoneyParticle::AnimateWander(Vec2 initPos, Vec2 endPos, float speed, Curve curve) {
    if (!wander) wander = Start(Wander(initPos, endPos, speed, std::move(curve)));
}

void MoneyParticle::StopWander() {
    if (wander) wander->Stop();
    wander.reset();
}

Task MoneyParticle::Wander(Vec2 initPos, Vec2 endPos, float speed, Curve curve) {
    Swing x;
    Swing y;
    for (;;) {
        const float step = speed * Time::Delta();
        GetNode().SetWorldPosition({Lerp(initPos.x, endPos.x, curve.Evaluate(x.Advance(step))),
                                    Lerp(initPos.y, endPos.y, curve.Evaluate(y.Advance(step)))});
        co_await NextFrame();
    }
}

void MoneyParticle::destroyThisCoin() {
    StopAllTasks();
    myState = BeeParticlePoolState::Unused;
    GetNode().SetActive(false);
}

void MoneyParticle::SetImageAlpha(float alpha) {
    if (myImage) myImage->SetAlpha(alpha);
}

void MoneyParticle::ActivateBody() {
    if (Body* body = FindBody()) body->SetEnabled(true);
    if (myParticles) myParticles->Stop();
}

void MoneyParticle::DeactivateBody() {
    if (Body* body = FindBody()) body->SetEnabled(false);
    if (myParticles) myParticles->Play();
}

Vec2 MoneyParticle::Random01() {
    return {Random::Float(-1, 1), Random::Float(-1, 1)};
}

Body* MoneyParticle::FindBody() {
    if (!myBody) myBody = GetNode().Get<Body>();
    return myBody.Get();
}

void MoneyParticle::ShowAt(float progress, float scale) {
    if (myImage) myImage->SetColor(gradient.Evaluate(progress));
    SetScale(scale);
}

}  // namespace corvel
