/*
 * Supplies the delayed call and the frame-by-frame ramp that fades build on.
 */
#include "ui/widgets/Fader.h"

#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace corvel {

void Fader::WaitFor(float waitTime, Action act) {
    After(Seconds(waitTime), std::move(act));
}

Task Fader::Ramp(AlphaCallback set, float from, float to, float time) {
    from = Clamp01(from);
    to = Clamp01(to);
    set(from);
    // The last step can overshoot `to`, which the closing call corrects at once. A time of 0 skips
    // the loop and with it the division.
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::Delta();
        co_await NextFrame();
        set(LerpUnclamped(from, to, elapsed / time));
    }
    set(to);
}

}  // namespace corvel
