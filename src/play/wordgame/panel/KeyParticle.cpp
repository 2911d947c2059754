/*
 * Moves a letter in world space from one node to another, frame by frame. Animate records the size
 * and text, then starts Fly, which waits out the delay, fades in, travels and reports the landing
 * through the callback. AnimateSameHint is the variant without travel.
 */
#include "play/wordgame/panel/KeyParticle.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/draw/Image.h"
#include "engine/draw/OpacityGroup.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/text/Text.h"

namespace corvel {
namespace {

constexpr float fadeSeconds = 0.1F;

}  // namespace

void KeyParticle::Animate(Flight flight) {
    // Fly stretches the node to its target's size and puts this one back on landing, so it is read
    // before the flight starts.
    originalSize = GetNode().Size();
    myText->SetText(flight.mystring);
    Start(Fly(std::move(flight)));
}

Task KeyParticle::Fly(Flight flight) {
    Node& node = GetNode();
    const Vec2 start = flight.from->WorldPosition() + flight.initialOffset;
    myKeyBoardPos = flight.keyboardPos;
    myImage->SetEnabled(true);
    myImage->SetColor(Color::White());
    myText->SetColor(textColor);
    myCG->alpha = 0;
    node.SetScale(1).SetWorldPosition(start);

    co_await Seconds(flight.delay);
    for (float alpha = 0; alpha < 1;) {
        alpha += Time::Delta() / fadeSeconds;
        myCG->alpha = Clamp01(alpha);
        co_await NextFrame();
    }

    for (float t = 0; t < 1;) {
        // A time of zero lands in a single step. With 0.32 seconds and frames of 0.016, t grows by
        // 0.05, so about twenty frames.
        t += flight.time > 0 ? Time::Delta() / flight.time : 1;
        const Vec2 target = flight.to->WorldPosition();
        const float across = flight.curveX.Evaluate(t);
        node.SetWorldPosition({Lerp(start.x, target.x, across), Lerp(start.y, target.y, flight.curveY.Evaluate(t))});
        node.SetSize(Lerp(node.Size(), flight.to->Size(), across)).SetScale(Lerp(1, flight.scale, t));
        co_await NextFrame();
    }

    // The last step can carry t past 1, so the exact place is set here, before the callback runs.
    node.SetWorldPosition(flight.to->WorldPosition()).SetScale(1).SetSize(originalSize);
    if (flight.callback) flight.callback(*this);
}

void KeyParticle::AnimateSameHint(const Node& fromRT, float time, const SpritePtr& sprite, Callback callback) {
    myKeyBoardPos = {-1, -1};
    if (freeStarsAnimator) freeStarsAnimator->Play("UnlockFree");
    myImage->SetSprite(sprite);
    GetNode().SetSize(fromRT.Size()).SetWorldPosition(fromRT.WorldPosition());
    After(Seconds(time), [this, callback = std::move(callback)] {
        if (callback) callback(*this);
    });
}

void KeyParticle::SetColorImage(Color color) {
    myImage->SetColor(color);
}

void KeyParticle::FireFreeStartsParticleSystem() {
    if (freeStarsParticles) freeStarsParticles->Play();
}

}  // namespace corvel
