/*
 * Turns the four static gesture signals into lines of the debug log. The listeners are free
 * functions without state, and the component serves only as the key under which they are added on
 * enabling and taken off again on disabling. A listener added here must therefore be matched by a
 * RemoveAll in OnDisable.
 */
#include "ui/input/TouchManager_tester.h"

#include <string>

#include <fmt/format.h>

#include "platform/Log.h"
#include "ui/input/TouchManager.h"

namespace corvel {
namespace {

std::string Spelt(Vec2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

void LogTouch(Vec2 position, SimpleTouchType type) {
    Log::Debug((type == SimpleTouchType::TouchBegin ? "Touch Begin at " : "Touch ended at ") + Spelt(position));
}

void LogDrag(Vec2 position, Vec2 start, DragType type) {
    const char* phase = "Drag: ";
    if (type == DragType::DragBegin) phase = "Drag BEGINS: ";
    if (type == DragType::DragEnds) phase = "Drag ENDED: ";
    Log::Debug(phase + Spelt(position) + " started at: " + Spelt(start));
}

void LogHold(Vec2 position) {
    Log::Debug("Hold Click: " + Spelt(position));
}

void LogSwipe(Swipe direction, Vec2 velocity) {
    Log::Debug(fmt::format("SWIPE: {} vel: {}", NameOf(direction), Spelt(velocity)));
}

}  // namespace

void TouchManager_tester::OnEnable() {
    // Without a manager nothing is added. The signals are static and outlive the scene, so
    // OnDisable clears them without asking for the manager.
    if (!TouchManager::i()) return;
    TouchManager::OnTouch.Add(this, LogTouch);
    TouchManager::OnDrag.Add(this, LogDrag);
    TouchManager::OnHold.Add(this, LogHold);
    TouchManager::OnSwipeDetected.Add(this, LogSwipe);
}

void TouchManager_tester::OnDisable() {
    TouchManager::OnTouch.RemoveAll(this);
    TouchManager::OnDrag.RemoveAll(this);
    TouchManager::OnHold.RemoveAll(this);
    TouchManager::OnSwipeDetected.RemoveAll(this);
}

}  // namespace corvel
