#pragma once

// What the screens that follow a level tell its controller.

#include "core/events/GEvent.h"

namespace corvel {

struct GEvent_PopUpWin_ParticleFinish : GEvent<GEvent_PopUpWin_ParticleFinish> {};

struct GEvent_PopUpWin_Closed : GEvent<GEvent_PopUpWin_Closed> {};

struct GEvent_PopUpLevelUp_Closed : GEvent<GEvent_PopUpLevelUp_Closed> {};

}  // namespace corvel
