/*
 * Brings in an arrow, moves it between two positions, and takes it out again. The start waits a
 * frame, then places the arrow, centres its pivot and enters; pointing begins then or when
 * `StartMotion` is called. `Point` runs once a frame and leaves each step to `Advance`. The pivot
 * and the opacity are changed on the way, so `oldPivot` and `oldAlpha` hold what the restoring
 * methods put back.
 */
#include "ui/tutorial/TutorialComponent_Arrow.h"

#include "core/util/Extensions.h"
#include "engine/base/Time.h"
#include "engine/draw/OpacityGroup.h"

namespace corvel {

void TutorialComponent_Arrow::StartComponent(Tutorial&, Action afterAnimationCallback) {
    RecordRest();
    if (!GetNode().IsActiveInHierarchy()) return Enter(std::move(afterAnimationCallback));

    // Hidden for the frame of waiting, or the arrow would show at its former place.
    if (AnimateAlpha_Start()) Arrow_CG->alpha = 0;
    if (AnimateScale_Start()) Arrow_RT->SetScale(0);
    // By the next frame the target has been laid out.
    After(NextFrame(), [this, report = std::move(afterAnimationCallback)] { PlaceAndEnter(report); });
}

void TutorialComponent_Arrow::PlaceAndEnter(Action report) {
    // Placed while the pivot is still the tip, so that the tip and not the middle lands on the
    // target.
    if (UsePointing() && InitialPos.ImSet()) Arrow_RT->SetWorldPosition(GiveMeCorrectPosition(InitialPos));
    CenterPivot();
    Enter(std::move(report));
    if (UsePointing() && !AnimateAfterEnterAnimation) {
        StartPointing();
        // The entrance has only begun, and its opacity of 0 is not the one to come back to.
        oldAlpha = Initial_Alpha;
    }
}

void TutorialComponent_Arrow::EndComponent(Action afterAnimationCallback) {
    CenterPivot();
    // The report may already finish the tutorial and restore the pivot; the second call then does
    // nothing.
    AnimatedTutorialComponent::EndComponent([this, report = std::move(afterAnimationCallback)] {
        Call(report);
        RestorePivot();
    });
}

void TutorialComponent_Arrow::TutorialFinishedAfterAnimations() {
    AnimatedTutorialComponent::TutorialFinishedAfterAnimations();
    RestorePivot();
}

void TutorialComponent_Arrow::StartMotion() {
    if (UsePointing() && AnimateAfterEnterAnimation) StartPointing();
}

void TutorialComponent_Arrow::StartPointing() {
    if (pointing) return;
    oldAlpha = Arrow_CG->alpha;
    pointing = Start(Point());
}

void TutorialComponent_Arrow::StopPointing() {
    if (!pointing) return;
    std::exchange(pointing, {}).Stop();
    // It may be stopped on its way back, at `PingPong_BackAlpha`.
    Arrow_CG->alpha = oldAlpha;
}

Task TutorialComponent_Arrow::Point() {
    // Without `followsTarget` these two positions serve for the whole run.
    Vec2 from = GiveMeCorrectPosition(InitialPos);
    Vec2 to = GiveMeCorrectPosition(FinalPos);
    Stroke stroke;
    while (InitialPos.ImSet() && FinalPos.ImSet()) {
        if (followsTarget) {
            from = GiveMeCorrectPosition(InitialPos);
            to = GiveMeCorrectPosition(FinalPos);
        }
        // Back to the start within the same frame, so the arrow is not seen resting at the end.
        if (Advance(stroke, from, to)) Arrow_RT->SetWorldPosition(from);
        co_await NextFrame();
    }
}

// With `PointingTime` at 1 and frames of 0.1, a way out takes about ten calls. A time of 0 covers
// the way in one. What goes beyond 1 is dropped and not carried into the next stroke.
bool TutorialComponent_Arrow::Advance(Stroke& stroke, Vec2 from, Vec2 to) {
    const float seconds = stroke.outward ? PointingTime : PingPong_BackTime;
    stroke.progress += seconds > 0 ? Time::Delta() / seconds : 1;
    Arrow_RT->SetWorldPosition(stroke.outward ? Lerp(from, to, InitialPos.Curve.Evaluate(stroke.progress))
                                              : Lerp(to, from, FinalPos.Curve.Evaluate(stroke.progress)));
    if (stroke.progress < 1) return false;

    stroke.progress = 0;
    if (!PingPong) return true;
    stroke.outward = !stroke.outward;
    Arrow_CG->alpha = stroke.outward ? oldAlpha : PingPong_BackAlpha;
    return false;
}

void TutorialComponent_Arrow::CenterPivot() {
    // Centring twice would record the middle as the pivot to restore.
    if (!CenterPivotWhileEnterAnimation || oldPivot) return;
    oldPivot = Arrow_RT->Pivot();
    Extensions::SetPivot(Arrow_RT.Get(), Vec2(0.5F));
}

void TutorialComponent_Arrow::RestorePivot() {
    if (oldPivot) Extensions::SetPivot(Arrow_RT.Get(), *oldPivot);
    oldPivot.reset();
}

}  // namespace corvel
