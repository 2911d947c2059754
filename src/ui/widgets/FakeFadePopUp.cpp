/*
 * Keeps the content invisible through any wait and any screen fade, then shows it behind the
 * popup's cover, which does the visible fading.
 */
#include "ui/widgets/FakeFadePopUp.h"

#include "ui/widgets/FakeFadeCanvas.h"

namespace corvel {

void FakeFadePopUp::FadeTo(float from, float to, float timeToFade, bool fadeAfterCanvas, AlphaCallback after) {
    SetContentAlpha(0);
    // The float is ignored. It lets the same closure serve as the canvas's callback.
    const auto fade = [=, this, after = std::move(after)](float) { Start(fadeTo(from, to, timeToFade, after)); };
    if (fadeAfterCanvas && FakeFadeCanvas::i()) {
        // With `from` 0 and `to` 1, the screen's cover first closes from 0 to 1, then the popup's
        // own clears from 1 to 0.
        FakeFadeCanvas::i()->FadeTo(to, from, timeToFade, Bind(this, fade));
    } else {
        fade(0);
    }
}

void FakeFadePopUp::FadeTo(float from, float to, float timeToFade, bool fadeAfterCanvas, float waitTime,
                           AlphaCallback after) {
    // Hidden here as well, since the other overload runs only after the wait.
    SetContentAlpha(0);
    WaitFor(waitTime, [=, this, after = std::move(after)] { FadeTo(from, to, timeToFade, fadeAfterCanvas, after); });
}

Task FakeFadePopUp::fadeTo(float from, float to, float time, AlphaCallback after) {
    SetContentAlpha(1);
    co_await RampCover(from, to, time);
    if (EndsCovered(from)) FakeBackground->catchesHits = true;
    Call(after, alpha());
}

void FakeFadePopUp::SetContentAlpha(float value) {
    if (myCG) myCG->alpha = value;
}

}  // namespace corvel
