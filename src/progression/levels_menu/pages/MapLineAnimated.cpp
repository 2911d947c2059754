#include "progression/levels_menu/pages/MapLineAnimated.h"

#include "engine/base/Time.h"
#include "engine/effects/Polyline.h"

namespace corvel {

float MapLineAnimated::offset() const {
    return Line().Offset();
}

void MapLineAnimated::SetOffset(float value) const {
    Line().SetOffset(value);
}

void MapLineAnimated::StartAnimating() {
    StopAnimating();
    animation = Start(Slide());
}

Polyline& MapLineAnimated::Line() const {
    return GetNode().GetOrAdd<Polyline>();
}

Task MapLineAnimated::Slide() {
    const float factor = Line().HasSeparateSegments() ? 2 : 1;
    const float velocity = factor * (direction == AnimateLine2DDirection::Backwards ? -speed : speed);
    while (Animate) {
        co_await NextFrame();
        // The length changes with the window, and wrapping at any other would make the pattern jump.
        if (Animate) SetOffset(Wrap(offset() + velocity * Time::RealDelta(), factor * Line().Length()));
    }
}

}  // namespace corvel
