#pragma once

#include <string>

#include "core/events/GEvent.h"

namespace corvel {

/// The game flow has begun to load a scene, which is not active yet.
struct GEvent_GF_SceneChange : GEvent<GEvent_GF_SceneChange> {
    std::string sceneName;
};

/// Has the level show or hide the blocker of the player's input.
struct GEvent_ActivePlayerBlocker : GEvent<GEvent_ActivePlayerBlocker> {
    bool active = false;
};

}  // namespace corvel
