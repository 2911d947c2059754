/*
 * Queues window events and hands each frame only as many as it can show without losing a press, a
 * release or a key. `Post` appends to the queue. `BeginFrame` first clears what belonged to the
 * last frame, then applies a pending cancellation, then feeds events to the `Take` overloads until
 * one answers false. That event and all behind it wait, which keeps their order. The getters read
 * the one shared `State`.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Action.h"

namespace corvel {
namespace {

struct State {
    std::deque<WindowEvent> queue;
    bool cancelling = false;

    std::vector<Touch> touches;
    // Set when a finger lands while no touch is listed, and kept through the frame in which that
    // finger leaves.
    std::optional<std::int64_t> pointerFinger;
    Vec2 pointerPosition{0};
    std::vector<Vec2> pointerPath;
    bool pointerIgnored = false;

    std::vector<WheelEvent> wheelTurns;
    std::optional<Key> key;
    std::string typed;

    ObjectId seizer;
    std::function<void(Key)> onSeizedKey;
};

State& Current() {
    static State state;
    return state;
}

Touch* FindTouch(std::int64_t finger) {
    auto& touches = Current().touches;
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}

const Touch* HeededPointer() {
    return Current().pointerIgnored ? nullptr : Input::PointerTouch();
}

// Touches that ended were listed for one frame and go now. The pointer lets go of its finger once
// that touch is gone, but `pointerPosition` stays, and a pointer still down starts its new path
// there.
void ForgetLastFrame() {
    State& state = Current();
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.movement = Vec2(0);
    }
    if (!Input::PointerTouch()) state.pointerFinger.reset();
    state.pointerPath.assign(state.pointerFinger ? 1 : 0, state.pointerPosition);
    state.pointerIgnored = false;
    state.wheelTurns.clear();
    state.key.reset();
    state.typed.clear();
}

// Each `Take` answers false for an event that has to wait for the next frame.

bool Take(const FingerEvent& event) {
    State& state = Current();
    Touch* touch = FindTouch(event.finger);
    // A down and an up queued together are split here: the first frame shows `Began`, and the up
    // waits until the next frame has made the touch `Stationary`.
    if (touch && (touch->phase == TouchPhase::Began || touch->IsOver())) return false;

    // A move or an up of a finger that is not listed matches neither branch and is used up without
    // effect, as happens to the rest of a cancelled touch.
    if (touch) {
        if (event.position != touch->position) touch->phase = TouchPhase::Moved;
        if (event.kind == FingerEvent::Kind::Up) touch->phase = TouchPhase::Ended;
        touch->movement += event.position - touch->position;
        touch->position = event.position;
    } else if (event.kind == FingerEvent::Kind::Down) {
        // Waiting until the ended touch is gone lets the list be empty, so a quick second tap
        // becomes the pointer too.
        if (std::ranges::any_of(state.touches, &Touch::IsOver)) return false;
        if (state.touches.empty()) state.pointerFinger = event.finger;
        state.touches.push_back({event.finger, TouchPhase::Began, event.position});
    }

    if (event.finger == state.pointerFinger) {
        state.pointerPosition = event.position;
        if (state.pointerPath.empty() || state.pointerPath.back() != event.position) {
            state.pointerPath.push_back(event.position);
        }
    }
    return true;
}

bool Take(const WheelEvent& event) {
    Current().wheelTurns.push_back(event);
    return true;
}

// One key a frame, and no text after it, keeps presses countable and in order with what is typed.
bool Take(Key key) {
    if (Current().key) return false;
    Current().key = key;
    return true;
}

bool Take(const TextEvent& event) {
    // Text ahead of a key shares its frame: "a", Enter, "b" gives "a" and Enter in one frame and
    // "b" in the next.
    if (Current().key) return false;
    Current().typed += event.text;
    return true;
}

bool Take(WindowChange /*change*/) {
    return true;
}

}  // namespace

Vec2 Input::PointerPosition() {
    return Current().pointerPosition;
}

bool Input::PointerWentDown() {
    const Touch* pointer = HeededPointer();
    return pointer && pointer->phase == TouchPhase::Began;
}

bool Input::IsPointerHeld() {
    const Touch* pointer = HeededPointer();
    return pointer && !pointer->IsOver();
}

bool Input::PointerWentUp() {
    const Touch* pointer = HeededPointer();
    return pointer && pointer->IsOver();
}

const Touch* Input::PointerTouch() {
    const auto finger = Current().pointerFinger;
    return finger ? FindTouch(*finger) : nullptr;
}

std::span<const Vec2> Input::PointerPath() {
    return Current().pointerPath;
}

void Input::IgnorePointerThisFrame() {
    Current().pointerIgnored = true;
}

std::span<const Touch> Input::Touches() {
    return Current().touches;
}

std::span<const WheelEvent> Input::WheelTurns() {
    return Current().wheelTurns;
}

bool Input::KeyWentDown(Key key) {
    return Current().key == key;
}

const std::string& Input::TypedText() {
    return Current().typed;
}

// A later call replaces the earlier owner and callback.
void Input::Seize(const Object& owner, std::function<void(Key)> onKey) {
    Current().seizer = owner.Identity();
    Current().onSeizedKey = std::move(onKey);
}

void Input::Post(WindowEvent event) {
    Current().queue.push_back(std::move(event));
}

void Input::CancelTouches() {
    // Finger events already waiting are dropped, while keys, text and wheel turns keep their
    // places.
    std::erase_if(Current().queue, [](const WindowEvent& event) { return std::holds_alternative<FingerEvent>(event); });
    Current().cancelling = true;
}

void Input::BeginFrame() {
    State& state = Current();
    ForgetLastFrame();
    // This has to follow `ForgetLastFrame`, which would otherwise erase the cancelled touches
    // before anyone saw them.
    if (std::exchange(state.cancelling, false)) {
        for (Touch& touch : state.touches) touch.phase = TouchPhase::Cancelled;
    }
    while (!state.queue.empty() && std::visit([](const auto& event) { return Take(event); }, state.queue.front())) {
        state.queue.pop_front();
    }

    if (!state.seizer.IsAlive()) return;
    // Set anew in each frame, as `ForgetLastFrame` clears it. `PointerTouch` doesn't look at it,
    // so pointer events are still dispatched.
    state.pointerIgnored = true;
    // The key is removed before the callback runs, so `KeyWentDown` answers false for it.
    if (const auto key = std::exchange(state.key, std::nullopt))
        Contained("a key", [&] { Call(state.onSeizedKey, *key); });
}

void Input::Reset() {
    Current() = State();
}

}  // namespace corvel
