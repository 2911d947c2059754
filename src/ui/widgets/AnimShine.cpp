/*
 * Restarts the sweep loop whenever the component is enabled, stopping the old one first so that
 * two never move one band.
 */
#include "ui/widgets/AnimShine.h"

namespace corvel {

void AnimShine::OnEnable() {
    if (!animParam.ShineImage) animParam.ShineImage = GetNode().Get<Graphic>();
    animParam.Rewind();
    loop.Stop();
    loop = Start(Loop());
}

Task AnimShine::Loop() {
    while (true) {
        co_await Seconds(CicleDelay);
        co_await animParam.Sweep();
    }
}

}  // namespace corvel
