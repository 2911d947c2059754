#pragma once

#include <span>
#include <string>

#include "engine/base/Action.h"
#include "engine/base/Math.h"
#include "platform/WindowEvent.h"

namespace corvel::drive {

/// Stands in for a player's hand: it posts what the window would, and runs the frames that each gesture takes.
/// Points are screen pixels from the bottom left.
class Hand {
public:
    /// Brisk enough for a single stroke to count as a flick.
    static constexpr int framesPerStroke = 6;

    explicit Hand(Action runFrame) : runFrame(std::move(runFrame)) {}

    /// The parts of a gesture, for looking at the game in the middle of one.
    void Press(Vec2 point);
    void MoveTo(Vec2 point, int frames = framesPerStroke);
    void Release();

    void Tap(Vec2 point);
    /// Presses at the first point, goes straight to each of the others, and lets go.
    void Drag(std::span<const Vec2> points, int framesEach = framesPerStroke);
    /// Two fingers, side by side around `center`, going from one distance between them to another.
    void Pinch(Vec2 center, float fromDistance, float toDistance);
    void TurnWheel(Vec2 point, float notches);

    void PressKey(Key key);
    void Type(std::string text);

private:
    void Send(WindowEvent event);

    Action runFrame;
    Vec2 position{0};
};

}  // namespace corvel::drive
