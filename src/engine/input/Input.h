#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "platform/WindowEvent.h"

namespace corvel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen. It is listed from the frame in which it lands to the one in which it leaves.
struct Touch {
    std::int64_t finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// How far it has moved since the last frame.
    Vec2 movement{0};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// What the player is doing in this frame. Positions are screen pixels from the bottom left.
///
/// The pointer is the finger that landed while no other was down; the mouse is a finger while its button is held. A
/// press and its release are never seen in the same frame, however quickly they came.
class Input {
public:
    /// Where the pointer is, or was last.
    static Vec2 PointerPosition();
    static bool PointerWentDown();
    /// From the frame of the press up to but without that of the release.
    static bool IsPointerHeld();
    /// Also when the press was cancelled.
    static bool PointerWentUp();
    /// The pointer's touch; null in a frame without one.
    static const Touch* PointerTouch();
    /// Every place that the pointer was seen at since the last frame, from where it was then to where it is now. A
    /// single point when it has not moved, and empty in a frame without a pointer.
    static std::span<const Vec2> PointerPath();
    /// Makes the pointer read as neither pressed, held nor released for the rest of this frame.
    static void IgnorePointerThisFrame();

    /// In the order in which they landed.
    static std::span<const Touch> Touches();

    static std::span<const WheelEvent> WheelTurns();
    static bool KeyWentDown(Key key);
    static const std::string& TypedText();

    /// For something that covers the game. As long as `owner` lives, keys go to `onKey` alone, and the pointer reads as
    /// ignored; what it hits still gets its events.
    static void Seize(const Object& owner, std::function<void(Key)> onKey);

    /// Queues what the window reported, or what a test pretends it did, for the coming frames.
    static void Post(WindowEvent event);
    /// Ends every touch in the next frame, without a click.
    static void CancelTouches();
    /// Takes this frame's share of the queue. The engine calls it.
    static void BeginFrame();
    static void Reset();
};

}  // namespace corvel
