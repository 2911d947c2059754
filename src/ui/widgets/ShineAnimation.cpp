/*
 * Maps a progress from 0 to 1 onto the shine's location and, with `AnimWith`, its width.
 */
#include "ui/widgets/ShineAnimation.h"

#include "engine/base/Time.h"

namespace corvel {

void ShineAnimation::Rewind() const {
    if (ShineImage) ShineImage->SetShineLocation(MinShine);
}

void ShineAnimation::Show(float progress) const {
    // Only the drawing is skipped: `Sweep` counts on, so its timing stays the same.
    if (!ShineImage || !ShineImage->IsEnabled()) return;
    ShineImage->SetShineLocation(Lerp(MinShine, MaxShine, progress));
    if (AnimWith) ShineImage->SetShineWidth(Lerp(MinWidth, MaxWidth, progress));
}

Task ShineAnimation::Sweep() const {
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        // At a `Duration` of 2, a frame of 0.5 seconds adds 0.25. One of 0 or less ends the sweep
        // in a single frame.
        progress += Duration > 0 ? Time::Delta() / Duration : 1;
        Show(progress);
    }
}

}  // namespace corvel
