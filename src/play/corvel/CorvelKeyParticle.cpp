/*
 * Moves and resizes a key's picture from one node to another, reading both ends anew in each
 * frame, then tells its owner that it has arrived.
 */
#include "play/corvel/CorvelKeyParticle.h"

#include "engine/base/Time.h"
#include "engine/draw/Image.h"
#include "engine/draw/ToneFilter.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace corvel {

Task CorvelKeyParticle::_animate(Flight flight, std::function<void(CorvelKeyParticle&)> Callback) {
    const auto hasEnds = [&flight] { return flight.fromRT && flight.toRT; };
    myImage->SetEnabled(hasEnds());
    charText->SetText(flight.myChar);
    myEffect->SetEnabled(flight.isFree && flight.FreeSprite);
    if (hasEnds()) Place(flight, {0, 0});

    // Even a flight that cannot be flown takes a frame, in which those who wait for the landing can say so.
    co_await NextFrame();
    // The ends are tested again after each frame, since either may vanish during the flight. With
    // a time of 0.25 and frames of 0.0625 seconds, t becomes 0.25, 0.5, 0.75 and 1; a time of 0
    // goes straight to 1.
    for (float t = 0; t < 1 && hasEnds();) {
        t = flight.time > 0 ? t + Time::Delta() / flight.time : 1;
        Place(flight, {flight.curveX.Evaluate(t), flight.curveY.Evaluate(t)});
        co_await NextFrame();
    }

    // The last step can overshoot 1 and a curve need not end there, so the picture is set exactly
    // on its goal.
    if (hasEnds()) Place(flight, {1, 1});
    myEffect->SetEnabled(false);
    Call(Callback, *this);
}

void CorvelKeyParticle::Place(const Flight& flight, Vec2 progress) const {
    const Vec2 from = flight.fromRT->WorldPosition();
    const Vec2 to = flight.toRT->WorldPosition();
    myRT->SetSize(Lerp(flight.fromRT->Size(), flight.toRT->Size(), progress.x));
    myRT->SetWorldPosition({Lerp(from.x, to.x, progress.x), Lerp(from.y, to.y, progress.y)});
}

}  // namespace corvel
