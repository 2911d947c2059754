/*
 * Lends the screen through the current presenter; callers ask IsTaken first, since Open does not
 * check.
 */
#include "sdk/ads/AdStage.h"

#include "sdk/ads/AdCourier.h"

namespace corvel::sdk {

void AdStage::Open(float countdownSeconds, const AdPresenter::Closed& closed) {
    isTaken = true;
    ++openings;
    AdPresenter::Current().ShowFullScreen(countdownSeconds, [closed](bool watched) {
        // Freed before the callback runs, so that `closed` may open the next ad.
        isTaken = false;
        closed(watched);
    });
}

void AdStage::CloseAfter(float seconds) {
    AdCourier::After(seconds, [opening = openings] {
        // A timer set during opening 3 does nothing once opening 4 has begun.
        if (isTaken && opening == openings) AdPresenter::Current().CloseFullScreen();
    });
}

}  // namespace corvel::sdk
