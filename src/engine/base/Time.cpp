/*
 * Advances the real and the scaled clock side by side, once per frame.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace corvel {

void Time::SetScale(float value) {
    // Negative values and not-a-number both become 0.
    scale = value > 0 ? value : 0;
}

void Time::Advance(double realSeconds) {
    const double real = std::max(realSeconds, 0.0);
    // The cap comes before the scale: a 2 s stall at scale 0.5 adds 1/6 s of scaled time.
    const double scaled = std::min<double>(real, maxStep) * scale;
    realDelta = static_cast<float>(real);
    delta = static_cast<float>(scaled);
    realNow += real;
    now += scaled;
    ++frame;
}

}  // namespace corvel
