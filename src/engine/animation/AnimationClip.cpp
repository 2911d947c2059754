/*
 * Turns the calls that build a clip into closures that take a time and set one property, or into
 * actions at a time. Tracks run in the order added, so of two that set the same property the later
 * one wins. The property methods hold their targets by `Ref` and check them at each call.
 * `Animator` walks the events by index, which is why they are kept sorted.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/draw/Graphic.h"
#include "engine/draw/OpacityGroup.h"
#include "engine/scene/Node.h"

namespace corvel {
namespace {

// The easing sits on the second key, as a key's easing describes the way to it. With a length of 0
// both keys fall on time 0, and the later one, `to`, is the value shown.
template <class Keys, class T>
Keys Tween(T from, T to, float length, Ease ease) {
    return Keys{{0, from}, {length, to, ease}};
}

template <class Target, class Keys, class Set>
AnimationClip::Sampler Drive(Target& target, Keys keys, Set set) {
    // The closure is mutable because `Nudger` changes its own members from call to call.
    return [target = Ref<Target>(target), keys = std::move(keys), set](float time) mutable {
        if (target) set(*target, keys.Evaluate(time));
    };
}

/// Offsets a node from its place, and takes a move by anyone else for a new place.
struct Nudger {
    Vec2 place{0};
    // Empty before the first call, so the comparison fails and the position the node then has is
    // taken as its place.
    std::optional<Vec2> lastSet;

    void operator()(Node& node, Vec2 offset) {
        // With place (10, 0) and offset (0, 5) the node is put at (10, 5). Found there next time,
        // it keeps its place; found at (20, 0), it has been moved, and that becomes the place.
        if (node.AnchoredPosition() != lastSet) place = node.AnchoredPosition();
        lastSet = place + offset;
        node.SetAnchoredPosition(*lastSet);
    }
};

}  // namespace

AnimationClip::AnimationClip(std::string name, float length) : name(std::move(name)), length(std::max(0.0F, length)) {}

AnimationClip& AnimationClip::Loop() {
    // A looping clip of length 0 would be at its end again after each rewind, and
    // `Animator::Advance` would never return.
    loops = length > 0;
    return *this;
}

AnimationClip& AnimationClip::Scale(Node& node, float from, float to, Ease ease) {
    return Scale(node, Tween<Curve>(from, to, length, ease));
}

AnimationClip& AnimationClip::Scale(Node& node, Curve keys) {
    return Track(Drive(node, std::move(keys), [](Node& target, float scale) { target.SetScale(scale); }));
}

AnimationClip& AnimationClip::Squash(Node& node, Keyframes<Vec2> keys) {
    return Track(Drive(node, std::move(keys), [](Node& target, Vec2 scale) { target.SetScale(scale); }));
}

AnimationClip& AnimationClip::Move(Node& node, Vec2 from, Vec2 to, Ease ease) {
    return Move(node, Tween<Keyframes<Vec2>>(from, to, length, ease));
}

AnimationClip& AnimationClip::Move(Node& node, Keyframes<Vec2> keys) {
    return Track(Drive(node, std::move(keys), std::mem_fn(&Node::SetAnchoredPosition)));
}

AnimationClip& AnimationClip::Nudge(Node& node, Keyframes<Vec2> keys) {
    return Track(Drive(node, std::move(keys), Nudger()));
}

AnimationClip& AnimationClip::Rotate(Node& node, float from, float to, Ease ease) {
    return Rotate(node, Tween<Curve>(from, to, length, ease));
}

AnimationClip& AnimationClip::Rotate(Node& node, Curve keys) {
    return Track(Drive(node, std::move(keys), std::mem_fn(&Node::SetRotation)));
}

AnimationClip& AnimationClip::Alpha(OpacityGroup& group, float from, float to, Ease ease) {
    return Alpha(group, Tween<Curve>(from, to, length, ease));
}

AnimationClip& AnimationClip::Alpha(OpacityGroup& group, Curve keys) {
    // Easings such as OutBack go past 1, hence the clamp.
    return Track(Drive(group, std::move(keys), [](OpacityGroup& target, float a) { target.alpha = Clamp01(a); }));
}

AnimationClip& AnimationClip::Alpha(Graphic& graphic, float from, float to, Ease ease) {
    return Alpha(graphic, Tween<Curve>(from, to, length, ease));
}

AnimationClip& AnimationClip::Alpha(Graphic& graphic, Curve keys) {
    return Track(Drive(graphic, std::move(keys), [](Graphic& target, float a) { target.SetAlpha(Clamp01(a)); }));
}

AnimationClip& AnimationClip::Tint(Graphic& graphic, Color from, Color to, Ease ease) {
    return Tint(graphic, Tween<Keyframes<Color>>(from, to, length, ease));
}

AnimationClip& AnimationClip::Tint(Graphic& graphic, Keyframes<Color> keys) {
    return Track(Drive(graphic, std::move(keys), std::mem_fn(&Graphic::SetColor)));
}

AnimationClip& AnimationClip::Active(Node& node, bool active) {
    return ActiveFrom(node, 0, active);
}

AnimationClip& AnimationClip::ActiveFrom(Node& node, float time, bool active) {
    return Track([target = Ref<Node>(node), time, active](float now) {
        if (target) target->SetActive(now >= time ? active : !active);
    });
}

AnimationClip& AnimationClip::Value(std::function<void(float)> set, float from, float to, Ease ease) {
    return Value(std::move(set), Tween<Curve>(from, to, length, ease));
}

AnimationClip& AnimationClip::Value(std::function<void(float)> set, Curve keys) {
    return Track([set = std::move(set), keys = std::move(keys)](float time) { set(keys.Evaluate(time)); });
}

AnimationClip& AnimationClip::Track(Sampler sampler) {
    tracks.push_back(std::move(sampler));
    return *this;
}

AnimationClip& AnimationClip::Event(float time, Action action) {
    // Past the length, the clip could end before the event ran.
    time = std::clamp(time, 0.0F, length);
    // The upper bound puts an action behind those of the same time.
    events.insert(std::ranges::upper_bound(events, time, {}, &TimedAction::time), {time, std::move(action)});
    return *this;
}

// `Animator::Advance` runs due events before it ends the pass, so an event at the very end still
// runs, on each full pass of a loop.
AnimationClip& AnimationClip::OnEnd(Action action) {
    return Event(length, std::move(action));
}

AnimationClip& AnimationClip::OnEnter(Action action) {
    entryActions.push_back(std::move(action));
    return *this;
}

}  // namespace corvel
