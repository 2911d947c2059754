/*
 * Ramps the popup's alpha and then calls `after`. The delayed overload leaves the alpha untouched
 * until its wait is over, then takes the immediate path.
 */
#include "ui/widgets/FadePopUp.h"

namespace corvel {

void FadePopUp::FadeTo(float from, float to, float timeToFade, Action after) {
    Start(fadeTo(from, to, timeToFade, std::move(after)));
}

void FadePopUp::FadeTo(float from, float to, float timeToFade, float waitTime, Action after) {
    WaitFor(waitTime, [=, this, after = std::move(after)] { FadeTo(from, to, timeToFade, after); });
}

Task FadePopUp::fadeTo(float from, float to, float time, Action after) {
    co_await Ramp(Bind(this, &FadePopUp::SetAlpha), from, to, time);
    Call(after);
}

}  // namespace corvel
