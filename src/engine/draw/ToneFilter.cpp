/*
 * Nested filters do not add up: the strongest tone wins.
 */
#include "engine/draw/ToneFilter.h"

#include <algorithm>

namespace corvel {

void ToneFilter::Place(Placement& placement) {
    placement.tone = std::max(placement.tone, Clamp01(level) * Clamp01(strength));
}

}  // namespace corvel
