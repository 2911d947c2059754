#pragma once

#include "core/events/GEvent.h"

namespace corvel {

/// A second after the win popup has opened, even if it has closed since: the time to move the experience bar.
struct GEvent_PopUpWin_ParticleFinish : GEvent<GEvent_PopUpWin_ParticleFinish> {};

/// The win popup has faded out.
struct GEvent_PopUpWin_Closed : GEvent<GEvent_PopUpWin_Closed> {};

/// The popup that announces a rank on its own is closing.
struct GEvent_PopUpLevelUp_Closed : GEvent<GEvent_PopUpLevelUp_Closed> {};

}  // namespace corvel
