#pragma once

#include "sdk/ads/AdPresenter.h"

namespace corvel::sdk {

/// The whole screen, which one ad at a time may have.
class AdStage {
public:
    AdStage() = delete;

    static bool IsTaken() { return isTaken; }
    static void Open(float countdownSeconds, const AdPresenter::Closed& closed);
    /// Closes the ad that is open now after this long, unless the player has by then.
    static void CloseAfter(float seconds);

private:
    static inline bool isTaken = false;
    static inline int openings = 0;
};

}  // namespace corvel::sdk
