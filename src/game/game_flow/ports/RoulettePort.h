#pragma once

#include <string>

#include "core/events/GEvent.h"
#include "engine/base/Seam.h"

namespace corvel {

/// The roulette's final close.
struct GEvent_PopUpRoulette_Closed : GEvent<GEvent_PopUpRoulette_Closed> {};

/// A prize was taken with a video.
struct GEvent_PopUpRoulette_Rewarded : GEvent<GEvent_PopUpRoulette_Rewarded> {
    std::string rewardType;
};

/// The prize roulette.
class RoulettePort : public Seam<RoulettePort> {
public:
    /// Opens it as the prize for a new rank. It ends with a `GEvent_PopUpRoulette_Closed`.
    virtual void OpenAfterLevel() { GEvent_PopUpRoulette_Closed().FireEvent(); }
    /// Opens it marked as coming from a notification. `closed` runs once, and is then forgotten.
    virtual void OpenFromNotification(Action closed) { Call(closed); }
};

}  // namespace corvel
