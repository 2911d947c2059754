/*
 * Defines the events that the resolution checker fires: one for a new screen size, then, if the
 * orientation has changed too, one on each side of the layout pass. Each builds its description
 * when constructed, and the orientation events carry the new value.
 */
#pragma once

#include <string>

#include "core/events/GEvent.h"
#include "ui/resolution/Orientation.h"

namespace corvel {

struct GEvent_Resolution_ScreenResolutionChanged : GEvent<GEvent_Resolution_ScreenResolutionChanged> {
    GEvent_Resolution_ScreenResolutionChanged() { Description = "ResolutionChecker: Screen Resolution Changed "; }
};

/// Before the canvases are laid out again.
struct GEvent_Resolution_OrientationChanged : GEvent<GEvent_Resolution_OrientationChanged> {
    Orientation NewOrientation;

    explicit GEvent_Resolution_OrientationChanged(Orientation orientation) : NewOrientation(orientation) {
        Description = std::string("ResolutionChecker: Screen Orientation Changed to ") + NameOf(orientation);
    }
};

// Once the layout is done, so a listener can measure nodes at their new sizes.
struct GEvent_Resolution_OrientationChanged_After : GEvent<GEvent_Resolution_OrientationChanged_After> {
    Orientation NewOrientation;

    explicit GEvent_Resolution_OrientationChanged_After(Orientation orientation) : NewOrientation(orientation) {
        Description = std::string("ResolutionChecker: (after) Screen Orientation Changed to ") + NameOf(orientation);
    }
};

}  // namespace corvel
