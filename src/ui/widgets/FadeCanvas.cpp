/*
 * Routes each fade either to the fake canvas and its cover or to a ramp of this group's own alpha.
 * Both paths end in a callback that takes an opacity, so the caller's plain action is wrapped to
 * fit.
 */
#include "ui/widgets/FadeCanvas.h"

#include "ui/widgets/FakeFadeCanvas.h"

namespace corvel {
namespace {

Fader::AlphaCallback IgnoringAlpha(Action action) {
    return [action = std::move(action)](float) { Call(action); };
}

}  // namespace

void FadeCanvas::FadeTo(float from, float to, float timeToFade, Action after, bool soft) {
    if (UsesFake()) {
        myFakeCanvas()->FadeTo(from, to, timeToFade, IgnoringAlpha(std::move(after)), soft);
    } else {
        Start(fadeTo(soft ? myCG->alpha : from, to, timeToFade, IgnoringAlpha(std::move(after))));
    }
}

void FadeCanvas::WaitAndFadeTo(float from, float to, float timeToFade, float waitTime, Action after) {
    // The choice of the fake is made before the wait, but its presence is checked again
    // afterwards: if it has gone by then, this canvas fades itself.
    WaitFor(waitTime, [=, this, fake = UsesFake(), done = IgnoringAlpha(std::move(after))] {
        if (fake && myFakeCanvas()) {
            myFakeCanvas()->FadeTo(from, to, timeToFade, done);
        } else {
            Start(fadeTo(from, to, timeToFade, done));
        }
    });
}

void FadeCanvas::SetAlpha(float alpha) {
    if (UsesFake()) {
        myFakeCanvas()->SetAlpha(alpha);
    } else {
        myCG->alpha = alpha;
    }
}

Ref<FakeFadeCanvas> FadeCanvas::myFakeCanvas() {
    return FakeFadeCanvas::i();
}

Task FadeCanvas::fadeTo(float from, float to, float time, AlphaCallback after) {
    co_await Ramp([this](float alpha) { myCG->alpha = alpha; }, from, to, time);
    // The ramp has clamped the end value, so a `to` of 1.5 is passed on as 1.
    Call(after, myCG->alpha);
}

bool FadeCanvas::UsesFake() const {
    return UseFakeInstead && myFakeCanvas();
}

}  // namespace corvel
