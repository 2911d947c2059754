#pragma once

#include "core/events/GEvent.h"
#include "engine/base/Seam.h"

namespace corvel {

/// The roulette's final close.
struct GEvent_PopUpRoulette_Closed : GEvent<GEvent_PopUpRoulette_Closed> {};

/// The prize roulette. After a level it is opened by its alias instead.
class RoulettePort : public Seam<RoulettePort> {
public:
    /// Opens it marked as coming from a notification. `closed` runs once, and is then forgotten.
    virtual void OpenFromNotification(Action closed) { Call(closed); }
};

}  // namespace corvel
