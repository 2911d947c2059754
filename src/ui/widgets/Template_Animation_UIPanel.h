#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace corvel {

/// Brings a panel in and out through its animator's flag "active", and reports when each animation has ended.
///
///     animator.AddState("hidden").Alpha(group, 0, 0);
///     panel.UseClips(animator.AddState("enter", 0.3F).Alpha(group, 0, 1), animator.AddState("exit", 0.2F)...);
///     animator.StartIn("hidden");
class Template_Animation_UIPanel : public Component {
public:
    static constexpr const char* activeFlag = "active";

    /// For both animations.
    float AnimatorSpeed = 1;
    Signal<> OnAnimationInEnds;
    Signal<> OnAnimationOutEnds;
    Signal<> OnAnimationEnds;

    /// The animator on the panel's node, or else the first below it. A missing one is reported.
    Animator* myAnimator();
    float animspeed();
    void SetAnimspeed(float speed);

    /// For builders: has the flag choose between two of the animator's clips, and their ends reported.
    void UseClips(AnimationClip& enter, AnimationClip& exit);

    /// `callback` runs once, when the animation next ends. A panel that is switched off enters once it is switched on.
    void StartEnterAnimation(Action callback = nullptr);
    void StartExitAnimation(Action callback = nullptr);

    /// For the clips' events.
    void Animator_FireInEnds();
    void Animator_FireOutEnds();
    void Animator_FireEnds() { OnAnimationEnds.Raise(); }

protected:
    void OnEnable() override { myAnimator(); }

private:
    void SetShown(bool shown);

    Ref<Animator> anim;
    Signal<> CallbackIn;
    Signal<> CallbackOut;
};

/// A behaviour for the states of a panel's animator: entering one clears the flag "abort".
class TemapleAnimationBehaviour {
public:
    static void AddTo(Animator& animator, AnimationClip& state);
};

}  // namespace corvel
