#pragma once

#include "engine/base/Action.h"
#include "engine/base/Seam.h"

namespace corvel {

/// The prompt to rate the game.
class RatePort : public Seam<RatePort> {
public:
    /// Whether the prompt is due. `callback` runs after the player's answer, or at once when nothing is shown.
    virtual bool CheckRatePopup(bool /*ShowPopUp*/, Action callback) {
        Call(callback);
        return false;
    }
};

}  // namespace corvel
