/*
 * Swings a part's scale around the value it had when the entrance ended, in a task that runs until
 * it is stopped or its target is gone.
 */
#include "ui/tutorial/GigglingTutorialComponent.h"

#include "engine/base/Time.h"

namespace corvel {

void GigglingTutorialComponent::StartMotion() {
    // A `GiggleTime` of zero would be a divisor in `Giggle`.
    if (UseGiggle() && !giggling && ScaleTarget() && GiggleTime > 0) giggling = Start(Giggle(ScaleTarget()));
}

Task GigglingTutorialComponent::Giggle(Ref<Node> target) {
    const Vec2 smallest = target->Scale() - GiggleDelta;
    float phase = 0.5F;
    float direction = 1;
    while (target) {
        phase = Clamp01(phase + direction * Time::Delta() / GiggleTime);
        if (phase >= 1) direction = -1;
        if (phase <= 0) direction = 1;
        // The swing slows towards the largest size. From scale 1 with a delta of 0.1, phases 0,
        // 0.5 and 1 give 0.9, 1.05 and 1.1.
        target->SetScale(smallest + 2 * GiggleDelta * phase * (2 - phase));
        co_await NextFrame();
    }
}

}  // namespace corvel
