/*
 * Moves animators through their states once a frame. `StepAll` goes through a shared list of those
 * awake and gives each its seconds; `Advance` spends them, running events, ending passes, taking
 * transitions and playing on until nothing is left to do. `Enter` and `Leave` change the state and
 * may be called again from inside a track or an action, so code that runs those must not assume
 * that `current` is still the same. Whatever could give a resting animator work has to call
 * `Wake`.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Time.h"
#include "engine/scene/Node.h"

namespace corvel {
namespace {

/// More changes of state than this in one step can only be transitions that chase each other.
constexpr uint64_t maxChangesPerStep = 1000;

std::vector<Ref<Animator>>& AwakeAnimators() {
    static std::vector<Ref<Animator>> animators;
    return animators;
}

}  // namespace

AnimationTransition& AnimationTransition::When(std::string flag, bool value) {
    conditions.emplace_back(std::move(flag), value);
    return *this;
}

AnimationTransition& AnimationTransition::AtEnd() {
    waitsForEnd = true;
    return *this;
}

// Put in front, the new clip is found before an older one of its name. A list keeps its elements
// in place, so `current` and the returned references stay valid.
AnimationClip& Animator::AddState(std::string name, float length) {
    return clips.emplace_front(std::move(name), length);
}

Animator& Animator::StartIn(std::string state) {
    startState = std::move(state);
    if (!current) Play(startState);
    return *this;
}

AnimationTransition& Animator::AddTransition(std::string from, std::string to) {
    // A new transition may be due already, so a resting animator has to look again.
    Wake();
    return transitions.emplace_back(std::move(from), std::move(to));
}

Animator& Animator::SwitchBy(const std::string& flag, const std::string& onState, const std::string& offState) {
    AddTransition(anyState, onState).When(flag);
    AddTransition(onState, offState).When(flag, false);
    return *this;
}

void Animator::SetBool(std::string_view flag, bool value) {
    if (value == GetBool(flag)) return;
    if (value) {
        flags.emplace(flag);
    } else {
        flags.erase(flags.find(flag));
    }
    Wake();
}

void Animator::Play(std::string_view state) {
    const AnimationClip* clip = FindClip(state);
    if (clip && IsLive()) Enter(*clip);
}

void Animator::SetSpeed(float value) {
    speed = std::max(0.0F, value);
}

AnimationClip* Animator::FindClip(std::string_view name) {
    return const_cast<AnimationClip*>(std::as_const(*this).FindClip(name));
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::Name);
    return found != clips.end() ? &*found : nullptr;
}

float Animator::ClipLength(std::string_view name) const {
    const AnimationClip* clip = FindClip(name);
    return clip ? clip->Length() : 0;
}

void Animator::StepAll() {
    // An animator that an event wakes joins the list, and has its first step in this frame too.
    std::vector<Ref<Animator>>& animators = AwakeAnimators();
    // The size and the element are read afresh, since waking an animator can move the vector's
    // storage.
    for (size_t i = 0; i < animators.size(); ++i) {
        Animator* animator = animators[i].Get();
        if (!animator || !animator->IsLive()) continue;
        const float seconds = animator->speed * (animator->realTime ? Time::RealDelta() : Time::Delta());
        Contained("an animation", [&] { animator->Advance(seconds); });
    }
    std::erase_if(animators, [](const Ref<Animator>& animator) {
        if (!animator) return true;
        // `awake` has to match being in the list: left true after removal, it would make `Wake` do
        // nothing.
        animator->awake = animator->IsLive() && (animator->IsPlaying() || animator->NextClip());
        return !animator->awake;
    });
}

void Animator::OnEnable() {
    Play(startState);
    if (!transitions.empty()) Wake();
}

void Animator::OnDisable() {
    flags.clear();
    Leave();
}

void Animator::Wake() {
    if (!IsLive() || std::exchange(awake, true)) return;
    AwakeAnimators().emplace_back(this);
}

// Time left over carries on into what follows: 0.5 seconds in a clip of 0.3 with an `AtEnd`
// transition plays it out and puts 0.2 into the next.
void Animator::Advance(float seconds) {
    const uint64_t changesBefore = changes;
    while (IsLive()) {
        if (changes - changesBefore > maxChangesPerStep) {
            throw std::logic_error("the states of " + GetNode().Path() + " lead round in a circle");
        }
        if (IsEventDue()) {
            // The index moves on before the call, as the action may enter a state, which sets it
            // to 0.
            Contained("an animation event", [&] { Call(current->events[nextEvent++].action); });
        } else if (IsPlaying() && time >= current->length) {
            EndPass();
        } else if (const AnimationClip* target = NextClip()) {
            Enter(*target);
        } else if (IsPlaying() && seconds > 0) {
            seconds = PlayToNextStop(seconds);
        } else {
            return;
        }
    }
}

float Animator::PlayToNextStop(float seconds) {
    const float stop = nextEvent < current->events.size() ? current->events[nextEvent].time : current->length;
    const float spare = seconds - (stop - time);
    // Landing exactly on the stop keeps rounding out of the later comparisons. From 0.1 with a
    // stop at 0.3, 0.5 seconds leave 0.3 over, while 0.1 seconds only reach 0.2.
    time = spare >= 0 ? stop : time + seconds;
    Sample(*current, time);
    return std::max(spare, 0.0F);
}

void Animator::EndPass() {
    if (!current->loops) {
        ended = true;
    } else if (const AnimationClip* target = DueTarget(true)) {
        Enter(*target);
    } else {
        time = 0;
        nextEvent = 0;
    }
}

bool Animator::IsEventDue() const {
    return IsPlaying() && nextEvent < current->events.size() && current->events[nextEvent].time <= time;
}

const AnimationClip* Animator::DueTarget(bool atEnd) const {
    const auto holds = [this](const auto& condition) { return GetBool(condition.first) == condition.second; };
    for (const AnimationTransition& way : transitions) {
        // If its own target were not excluded, an `anyState` transition would enter the same state
        // over and over.
        const bool leavesHere = way.from == anyState ? !IsInState(way.to) : IsInState(way.from);
        if (!leavesHere || (way.waitsForEnd && current && !atEnd)) continue;
        if (std::ranges::all_of(way.conditions, holds)) return FindClip(way.to);
    }
    return nullptr;
}

void Animator::Enter(const AnimationClip& clip) {
    Leave();
    // A track sampled by `Leave` may have switched the animator off.
    if (!IsLive()) return;
    current = &clip;
    time = 0;
    nextEvent = 0;
    ended = false;
    Wake();
    Sample(clip, 0);
    for (const Action& action : clip.entryActions) Call(action);
}

void Animator::Leave() {
    const AnimationClip* unfinished = IsPlaying() && time < current->length ? current : nullptr;
    // Cleared before the sampling, so that a track that changes the state finds no unfinished clip
    // to leave again.
    current = nullptr;
    ++changes;
    if (unfinished) Sample(*unfinished, unfinished->length);
}

void Animator::Sample(const AnimationClip& clip, float at) {
    const uint64_t changesBefore = changes;
    for (const AnimationClip::Sampler& track : clip.tracks) {
        Contained("an animation track", [&] { track(at); });
        // The remaining tracks would overwrite what the new state has just set.
        if (changes != changesBefore) return;
    }
}

}  // namespace corvel
