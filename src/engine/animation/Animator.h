#pragma once

#include <cstdint>
#include <list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace corvel {

/// A way from one state of an `Animator` to another, taken as soon as all its conditions hold.
class AnimationTransition {
public:
    AnimationTransition(std::string from, std::string to) : from(std::move(from)), to(std::move(to)) {}

    AnimationTransition& When(std::string flag, bool value = true);
    /// Lets the clip, or the present pass of a loop, play to its end first.
    AnimationTransition& AtEnd();

private:
    friend class Animator;

    std::string from;
    std::string to;
    std::vector<std::pair<std::string, bool>> conditions;
    bool waitsForEnd = false;
};

/// A state machine whose states are clips, driven by name or by flags. It moves once a frame, after the tasks and
/// before the layout.
///
/// A clip that has ended leaves its end values and sets nothing more; an animator at rest takes no time. A clip that
/// is left early lands on its end values first, so nothing stays half way. Switching the animator off does the same,
/// clears its flags and takes it back to its start.
///
///     animator.AddState("hidden").Alpha(group, 0, 0);
///     animator.AddState("enter", 0.3F).Alpha(group, 0, 1);
///     animator.AddState("exit", 0.2F).Alpha(group, 1, 0);
///     animator.StartIn("hidden").SwitchBy("active", "enter", "exit");
class Animator : public Component {
public:
    /// As the source of a transition: every state but its target, and no state at all.
    static constexpr const char* anyState = "*";

    /// Goes on while game time is stopped.
    bool realTime = false;

    /// Adds a state and the clip of the same name. It replaces an earlier state of that name.
    AnimationClip& AddState(std::string name, float length = 0);
    /// The state entered whenever the animator is switched on. Without one it starts in no state.
    Animator& StartIn(std::string state);
    /// Of several that are due, the first one added is taken.
    AnimationTransition& AddTransition(std::string from, std::string to);
    /// Goes to `onState` from any state while the flag is set, and from there to `offState` when it is cleared.
    Animator& SwitchBy(const std::string& flag, const std::string& onState, const std::string& offState);

    /// A flag is false until set. Transitions see it at the animator's next step, so several can be set together.
    void SetBool(std::string_view flag, bool value);
    bool GetBool(std::string_view flag) const { return flags.contains(flag); }

    /// Enters the state at once, from its start. Does nothing for an unknown state or while switched off.
    void Play(std::string_view state);

    float Speed() const { return speed; }
    void SetSpeed(float value);

    /// Null in no state.
    const AnimationClip* CurrentClip() const { return current; }
    /// The clip that a transition is about to enter, if any.
    const AnimationClip* NextClip() const { return DueTarget(ended); }
    /// Null for an unknown name.
    const AnimationClip* FindClip(std::string_view name) const;
    AnimationClip* FindClip(std::string_view name);
    /// 0 for an unknown name.
    float ClipLength(std::string_view name) const;
    bool IsInState(std::string_view name) const { return current && current->Name() == name; }
    /// Whether a clip is under way.
    bool IsPlaying() const { return current && !ended; }

    /// The frame's animation phase.
    static void StepAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Wake();
    void Advance(float seconds);
    /// Plays up to the clip's next event or its end, and returns the seconds that were not needed for that.
    float PlayToNextStop(float seconds);
    void EndPass();
    bool IsEventDue() const;
    const AnimationClip* DueTarget(bool atEnd) const;
    void Enter(const AnimationClip& clip);
    void Leave();
    void Sample(const AnimationClip& clip, float at);

    std::list<AnimationClip> clips;
    std::list<AnimationTransition> transitions;
    std::string startState;
    std::set<std::string, std::less<>> flags;
    float speed = 1;

    const AnimationClip* current = nullptr;
    float time = 0;
    size_t nextEvent = 0;
    bool ended = false;
    bool awake = false;
    /// Counts changes of state, by which a step notices that an event or a track has made one.
    uint64_t changes = 0;
};

}  // namespace corvel
