/*
 * Flies one bee along a word in two legs, first across to the second letter with a wobble and then
 * down to the first. On the way it reports each watch point that it has passed, and at the end it
 * forces out those left over before it calls the final callback. A completed word breaks off both
 * legs, but the callbacks still run.
 */
#include "play/wordgame/panel/BeeParticle.h"

#include "engine/base/Time.h"
#include "play/wordgame/panel/UIWord.h"

namespace corvel {
namespace {

float Step(float seconds) {
    // A duration of zero or less completes the leg in one step instead of dividing by it.
    return seconds > 0 ? Time::Delta() / seconds : 1;
}

Vec2 Between(Vec2 from, Vec2 to, const Curve& x, const Curve& y, float t) {
    return {Lerp(from.x, to.x, x.Evaluate(t)), Lerp(from.y, to.y, y.Evaluate(t))};
}

void CheckWatchList(BeeParticle::Flight& flight, Vec2 position, bool forced = false) {
    auto& points = flight.watchList;
    // Bees fly leftwards, so a point is due once the bee is at or left of it: at x 2.5 the point
    // at 3 fires and the one at 2 waits. Going backwards keeps the remaining indices valid after
    // an erase, and erasing before the call keeps a point from firing twice.
    for (auto index = std::ssize(points) - 1; index >= 0; --index) {
        const ParticleWatchPoint point = points[static_cast<size_t>(index)];
        if (!forced && position.x > point.xPosition) continue;
        points.erase(points.begin() + index);
        if (flight.p1_WatchPositionCallback) {
            flight.p1_WatchPositionCallback(*point.letter, {point.xPosition, position.y});
        }
    }
}

}  // namespace

void BeeParticle::Animate(Flight flight) {
    Start(Fly(std::move(flight)));
}

Task BeeParticle::Fly(Flight flight) {
    Node& node = GetNode();
    const WordData word = flight.word->MyData;
    node.SetScale(flight.Scale).SetWorldPosition(flight.from);

    for (float t = 0; t < 1 && !word.IsCompleted();) {
        t += Step(flight.p1_time);
        Vec2 next = Between(flight.from, flight.p1_To, flight.p1_CurveX, flight.p1_CurveY, t);
        next.y += flight.p1_YOffset * flight.p1_YOffsetCurve.Evaluate(t);
        CheckWatchList(flight, next);
        node.SetRotation(glm::degrees(std::atan2(next.y, next.x)));
        co_await NextFrame();
        node.SetWorldPosition(next);
    }
    // The last step can carry t past 1, and a completed word can stop it early, so the end point
    // is set outright.
    node.SetWorldPosition(flight.p1_To);
    if (flight.p1_callback) flight.p1_callback(*flight.word);
    CheckWatchList(flight, flight.p1_To);

    // Brought into -180 to 180 so that the bee levels out the short way: 270 becomes -90.
    const float turned = Wrap(node.Rotation() + 180, 360) - 180;
    for (float t = 0; t < 1 && !word.IsCompleted();) {
        t += Step(flight.p2_time);
        CheckWatchList(flight, node.WorldPosition());
        node.SetRotation(Lerp(turned, 0, t));
        node.SetWorldPosition(Between(flight.p1_To, flight.p2_To, flight.p2_X, flight.p2_Y, t));
        co_await NextFrame();
    }
    if (!word.IsCompleted()) co_await NextFrame();

    node.SetWorldPosition(flight.p2_To);
    CheckWatchList(flight, flight.p2_To, true);
    if (flight.p2_callback) flight.p2_callback(*flight.word);
    node.SetActive(false);
}

}  // namespace corvel
