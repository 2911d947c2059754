/*
 * Turns gestures into window events for finger 0, and finger 1 in a pinch. Send posts an event and
 * runs a frame at once, so the game handles each step before the next. `position` carries the
 * finger's place from Press through MoveTo to Release.
 */
#include "tools/drive/Hand.h"

#include "engine/input/Input.h"

namespace corvel::drive {

using enum FingerEvent::Kind;

void Hand::Press(Vec2 point) {
    position = point;
    Send(FingerEvent{Down, 0, position});
}

void Hand::MoveTo(Vec2 point, int frames) {
    // Kept apart because `position` changes in the loop. Going from 0 to 60 in 6 frames gives 10,
    // 20 and so on, and the last step lands on `point`.
    const Vec2 from = position;
    for (int frame = 1; frame <= frames; ++frame) {
        position = Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames));
        Send(FingerEvent{Move, 0, position});
    }
}

void Hand::Release() {
    Send(FingerEvent{Up, 0, position});
}

void Hand::Tap(Vec2 point) {
    Press(point);
    Release();
}

// A single point makes a tap.
void Hand::Drag(std::span<const Vec2> points, int framesEach) {
    if (points.empty()) return;
    Press(points.front());
    for (const Vec2 point : points.subspan(1)) MoveTo(point, framesEach);
    Release();
}

void Hand::Pinch(Vec2 center, float fromDistance, float toDistance) {
    const auto sendBoth = [&](FingerEvent::Kind kind, float distance) {
        // Only posted, not sent: the Send for the other finger runs the frame, so both fingers
        // move in the same one.
        Input::Post(FingerEvent{kind, 0, center - Vec2(distance / 2, 0)});
        Send(FingerEvent{kind, 1, center + Vec2(distance / 2, 0)});
    };
    sendBoth(Down, fromDistance);
    for (int frame = 1; frame <= framesPerStroke; ++frame) {
        sendBoth(Move, Lerp(fromDistance, toDistance, static_cast<float>(frame) / framesPerStroke));
    }
    sendBoth(Up, toDistance);
}

void Hand::TurnWheel(Vec2 point, float notches) {
    Send(WheelEvent{point, {0, notches}});
}

void Hand::PressKey(Key key) {
    Send(key);
}

void Hand::Type(std::string text) {
    Send(TextEvent{std::move(text)});
}

void Hand::Send(WindowEvent event) {
    Input::Post(std::move(event));
    runFrame();
}

}  // namespace corvel::drive
