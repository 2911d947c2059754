/*
 * Turns a request to show or hide a panel into a change of one animator flag, and turns the ends
 * of the two clips back into callbacks. A request queues its callback first and then sets the
 * flag. When the clip that the flag selects ends, it empties the queue of its own direction and
 * raises the lasting signals.
 */
#include "ui/widgets/Template_Animation_UIPanel.h"

#include <utility>

#include "core/util/Trace.h"
#include "engine/scene/Node.h"

namespace corvel {

// The search runs again on each call while no animator is held, so one that is added later is
// still found, and each call that fails logs an error.
Animator* Template_Animation_UIPanel::myAnimator() {
    if (!anim) anim = GetNode().GetInChildren<Animator>(Inactive::Include);
    if (!anim) Trace::LogError("Template_Animation_UIPanel: ANIMATOR NOT FOUND");
    return anim.Get();
}

float Template_Animation_UIPanel::animspeed() {
    return myAnimator() ? anim->Speed() : 0;
}

void Template_Animation_UIPanel::SetAnimspeed(float speed) {
    if (myAnimator()) anim->SetSpeed(speed);
}

void Template_Animation_UIPanel::UseClips(AnimationClip& enter, AnimationClip& exit) {
    if (!myAnimator()) return;
    enter.OnEnd(Bind(this, &Template_Animation_UIPanel::Animator_FireInEnds));
    exit.OnEnd(Bind(this, &Template_Animation_UIPanel::Animator_FireOutEnds));
    TemapleAnimationBehaviour::AddTo(*anim, enter);
    TemapleAnimationBehaviour::AddTo(*anim, exit);
    anim->SwitchBy(activeFlag, enter.Name(), exit.Name());
}

void Template_Animation_UIPanel::StartEnterAnimation(Action callback) {
    CallbackIn.AddUnowned(std::move(callback));
    SetShown(true);
}

void Template_Animation_UIPanel::StartExitAnimation(Action callback) {
    CallbackOut.AddUnowned(std::move(callback));
    SetShown(false);
}

void Template_Animation_UIPanel::Animator_FireInEnds() {
    // The one-time callbacks go first, then the signal for this direction, then the one that both
    // directions share.
    CallbackIn.RaiseAndClear();
    OnAnimationInEnds.Raise();
    Animator_FireEnds();
}

void Template_Animation_UIPanel::Animator_FireOutEnds() {
    CallbackOut.RaiseAndClear();
    OnAnimationOutEnds.Raise();
    Animator_FireEnds();
}

void Template_Animation_UIPanel::SetShown(bool shown) {
    if (!myAnimator()) return;
    // Each request writes the speed anew, so a value given to SetAnimspeed lasts only until the
    // next one.
    anim->SetSpeed(AnimatorSpeed);
    // A request that the animator has not seen yet is begun first. The two would cancel out, and nobody be called back.
    if (const AnimationClip* due = anim->NextClip(); due && shown != anim->GetBool(activeFlag)) anim->Play(due->Name());
    // An animator that is switched off keeps the flag until it runs.
    anim->SetBool(activeFlag, shown);
}

void TemapleAnimationBehaviour::AddTo(Animator& animator, AnimationClip& state) {
    state.OnEnter(Bind(&animator, [&animator] { animator.SetBool("abort", false); }));
}

}  // namespace corvel
