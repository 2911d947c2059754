#pragma once

#include "core/events/GEvent.h"

namespace corvel {

/// The player has asked to share the game.
struct GEvent_Share : GEvent<GEvent_Share> {
    bool HasScreenshot = false;
};

}  // namespace corvel
