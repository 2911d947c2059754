/*
 * Writes the entrances, exits and small accents of the interface as animator clips. Enter and Exit
 * add an opacity track to a clip and, for anything but a fade, a track of scale or offset. Arrive
 * wraps both in an animator of the node's own, and DriveBy hands that animator over to a flag, for
 * which it relies on the three state names that Arrive gives.
 */
#include "ui/kit/Clips.h"

#include "engine/draw/OpacityGroup.h"

namespace corvel::kit {
namespace {

constexpr float smallScale = 0.7F;
constexpr float slide = 160;

Vec2 Offstage(Entrance entrance) {
    switch (entrance) {
        case Entrance::FromAbove: return {0, slide};
        case Entrance::FromBelow: return {0, -slide};
        default: return {0, 0};
    }
}

}  // namespace

AnimationClip& Enter(AnimationClip& clip, Node& node, Entrance entrance, float delay) {
    const float end = delay + enterSeconds;
    // A node that pops or slides is opaque after 0.14 seconds, so its overshoot is seen in full; a
    // plain fade uses all 0.32.
    clip.Alpha(node.GetOrAdd<OpacityGroup>(), {{delay, 0}, {entrance == Entrance::Fade ? end : delay + 0.14F, 1}});
    if (entrance == Entrance::Fade) return clip;
    if (entrance == Entrance::Pop) return clip.Scale(node, {{delay, smallScale}, {end, 1, Ease::OutBack}});
    return clip.Nudge(node, {{delay, Offstage(entrance)}, {end, {0, 0}, Ease::OutBack}});
}

AnimationClip& Exit(AnimationClip& clip, Node& node, Entrance entrance, float delay) {
    const float end = delay + exitSeconds;
    clip.Alpha(node.GetOrAdd<OpacityGroup>(), {{delay, 1}, {end, 0, Ease::InQuad}});
    if (entrance == Entrance::Fade) return clip;
    // Once out of sight the node is put back as it was, whatever shows it next.
    if (entrance == Entrance::Pop) return clip.Scale(node, {{delay, 1}, {end, smallScale, Ease::InBack}, {end, 1}});
    return clip.Nudge(node, {{delay, {0, 0}}, {end, Offstage(entrance), Ease::InQuad}, {end, {0, 0}}});
}

Animator& Arrive(Node& node, Entrance entrance, float delay) {
    auto& animator = node.Add<Animator>();
    animator.realTime = true;
    animator.AddState("hidden").Alpha(node.GetOrAdd<OpacityGroup>(), 0, 0);
    // The delay is part of the state's length: a delay of 0.5 makes it 0.82. The exit below takes
    // no delay and begins at once.
    Enter(animator.AddState("enter", delay + enterSeconds), node, entrance, delay);
    Exit(animator.AddState("exit", exitSeconds), node, entrance);
    return animator.StartIn("enter");
}

Animator& DriveBy(Animator& animator, const std::string& flag) {
    animator.StartIn("hidden").SwitchBy(flag, "enter", "exit");
    // The animator may already be running its entrance, so it is sent to "hidden" now as well as
    // at the next start.
    animator.Play("hidden");
    return animator;
}

AnimationClip& AddShake(Animator& animator, std::string state, Node& node, float seconds) {
    std::vector<Keyframes<Vec2>::Key> keys;
    for (const float swing : {0.0F, -16.0F, 14.0F, -10.0F, 5.0F, 0.0F}) {
        // The number of keys so far gives each its time, 0 to 5 fifths of the whole, so 0.35
        // seconds puts them 0.07 apart. A change in the number of swings needs the 5 changed too.
        keys.push_back({seconds * (static_cast<float>(keys.size()) / 5), {swing, 0}, Ease::InOutSine});
    }
    return animator.AddState(std::move(state), seconds).Nudge(node, Keyframes<Vec2>(keys));
}

AnimationClip& AddBump(Animator& animator, std::string state, Node& node, float seconds) {
    // Peaks early and settles slowly: with 0.3 seconds the top is at 0.105. It ends at scale 1,
    // where it began.
    const Curve swell{{0, 1}, {seconds * 0.35F, 1.18F, Ease::OutQuad}, {seconds, 1, Ease::OutBack}};
    return animator.AddState(std::move(state), seconds).Scale(node, swell);
}

}  // namespace corvel::kit
