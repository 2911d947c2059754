#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/base/Action.h"

namespace corvel {

class Graphic;
class Node;
class OpacityGroup;

/// What one state of an `Animator` does: tracks that set properties, and events. Times are seconds from its start.
///
/// A track is either a change over the whole clip (from, to, easing) or a list of keys (time, value, easing). A clip
/// of no length is a pose: it shows the ends of its tracks. A track whose target is gone is skipped.
///
///     animator.AddState("enter", 0.3F)
///         .Scale(sheet, 0.8F, 1, Ease::OutBack)
///         .Alpha(group, {{0, 0}, {0.15F, 1}})
///         .OnEnd(Bind(&screen, &Screen::Unlock));
class AnimationClip {
public:
    /// Sets a property for a time in the clip.
    using Sampler = std::function<void(float time)>;

    AnimationClip(std::string name, float length);

    const std::string& Name() const { return name; }
    float Length() const { return length; }

    /// Starts again at its end, events included. A pose cannot loop.
    AnimationClip& Loop();

    AnimationClip& Scale(Node& node, float from, float to, Ease ease = Ease::OutCubic);
    AnimationClip& Scale(Node& node, Curve keys);
    /// Scales each axis on its own.
    AnimationClip& Squash(Node& node, Keyframes<Vec2> keys);

    /// Sets the anchored position.
    AnimationClip& Move(Node& node, Vec2 from, Vec2 to, Ease ease = Ease::OutCubic);
    AnimationClip& Move(Node& node, Keyframes<Vec2> keys);
    /// Offsets the node from wherever it stands, so it suits one that a layout places. The last key should be zero.
    AnimationClip& Nudge(Node& node, Keyframes<Vec2> keys);

    /// In degrees anticlockwise.
    AnimationClip& Rotate(Node& node, float from, float to, Ease ease = Ease::OutCubic);
    AnimationClip& Rotate(Node& node, Curve keys);

    AnimationClip& Alpha(OpacityGroup& group, float from, float to, Ease ease = Ease::OutCubic);
    AnimationClip& Alpha(OpacityGroup& group, Curve keys);
    AnimationClip& Alpha(Graphic& graphic, float from, float to, Ease ease = Ease::OutCubic);
    AnimationClip& Alpha(Graphic& graphic, Curve keys);

    AnimationClip& Tint(Graphic& graphic, Color from, Color to, Ease ease = Ease::OutCubic);
    AnimationClip& Tint(Graphic& graphic, Keyframes<Color> keys);

    /// Keeps the node switched on or off for the whole clip.
    AnimationClip& Active(Node& node, bool active);
    /// Switches the node on or off at `time`, and keeps it the other way until then.
    AnimationClip& ActiveFrom(Node& node, float time, bool active = true);

    /// Any other number. Make `set` with `Bind`: `Value(Bind(&bar, &Graphic::SetFillAmount), 0, 1)`.
    AnimationClip& Value(std::function<void(float)> set, float from, float to, Ease ease = Ease::OutCubic);
    AnimationClip& Value(std::function<void(float)> set, Curve keys);
    /// Anything else.
    AnimationClip& Track(Sampler sampler);

    /// Runs `action` once a pass, with the tracks set for `time`, however long the frame. Events of one time run in the
    /// order added. Those that lie ahead when the clip is left do not run.
    AnimationClip& Event(float time, Action action);
    AnimationClip& OnEnd(Action action);
    /// Runs `action` inside the call that enters the state.
    AnimationClip& OnEnter(Action action);

private:
    friend class Animator;

    struct TimedAction {
        float time;
        Action action;
    };

    std::string name;
    float length;
    bool loops = false;
    std::vector<Sampler> tracks;
    std::vector<TimedAction> events;
    std::vector<Action> entryActions;
};

}  // namespace corvel
