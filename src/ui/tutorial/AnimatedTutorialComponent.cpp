/*
 * Plays a part's entrance and exit as a fade and a growth side by side, and reports once both are
 * done. The resting opacity and scale are recorded before the entrance starts from zero, and are
 * put back when the tutorial is over. Between the two, a subclass may keep the part moving.
 */
#include "ui/tutorial/AnimatedTutorialComponent.h"

#include <memory>

#include "engine/draw/OpacityGroup.h"

namespace corvel {

void AnimatedTutorialComponent::StartComponent(Tutorial&, Action afterAnimationCallback) {
    RecordRest();
    Enter(std::move(afterAnimationCallback));
}

void AnimatedTutorialComponent::RecordRest() {
    if (OpacityTarget()) Initial_Alpha = OpacityTarget()->alpha;
    if (ScaleTarget()) Initial_Scale = ScaleTarget()->Scale();
    restRecorded = true;
    ended = false;
}

void AnimatedTutorialComponent::Enter(Action report) {
    animDelay = Animation_Delay;
    const Action done = AfterBoth([this, report = std::move(report)] {
        OnEntered();
        ReportStarted(report);
        // The report may have begun the exit, which the motion would fight.
        if (!ended) StartMotion();
    });
    // Both must call `done`, even when switched off, because it waits for two calls.
    Fade(AnimateAlpha_Start(), 0, Initial_Alpha, done);
    Grow(AnimateScale_Start(), Vec2(0), Initial_Scale, done);
}

void AnimatedTutorialComponent::EndComponent(Action afterAnimationCallback) {
    animDelay = 0;
    ended = true;
    // The exit starts from the values of this moment, so a part caught in mid-motion does not
    // jump.
    const float alpha = OpacityTarget() ? OpacityTarget()->alpha : 0;
    const Vec2 scale = ScaleTarget() ? ScaleTarget()->Scale() : Vec2(0);
    StopMotion();

    const Action done = AfterBoth([this, report = std::move(afterAnimationCallback)] { ReportEnded(report); });
    Fade(AnimateAlpha_End(), alpha, 0, done);
    Grow(AnimateScale_End(), scale, Vec2(0), done);
}

void AnimatedTutorialComponent::TutorialFinishedAfterAnimations() {
    TutorialComponent::TutorialFinishedAfterAnimations();
    ended = true;
    // Without a recording, the fields hold only their defaults, which would overwrite the real
    // values.
    if (!restRecorded) return;
    if (OpacityTarget()) OpacityTarget()->alpha = Initial_Alpha;
    if (ScaleTarget()) ScaleTarget()->SetScale(Initial_Scale);
}

Action AnimatedTutorialComponent::AfterBoth(Action done) {
    // The count is shared because `Fade` and `Grow` may each hold a copy of this callback.
    return [done = std::move(done), calls = std::make_shared<int>(0)] {
        if (++*calls == 2) done();
    };
}

// A task cannot run on an inactive node, so there a transition counts as done.

void AnimatedTutorialComponent::Fade(bool animates, float from, float to, const Action& done) {
    if (!animates || !GetNode().IsActiveInHierarchy()) return done();
    Start(LerpAlphaColor(OpacityTarget(), from, to, done));
}

void AnimatedTutorialComponent::Grow(bool animates, Vec2 from, Vec2 to, const Action& done) {
    if (!animates || !GetNode().IsActiveInHierarchy()) return done();
    Start(LerpScale(ScaleTarget(), from, to, done));
}

}  // namespace corvel
