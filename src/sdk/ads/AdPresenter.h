#pragma once

#include <functional>

#include "engine/base/Action.h"
#include "engine/base/Math.h"
#include "engine/base/Seam.h"
#include "sdk/ads/AdValues.h"

namespace corvel::sdk {

class BannerView;

/// Draws the stand-in's placeholder ads. Without one, nothing is seen and a full-screen ad is over at once.
class AdPresenter : public Seam<AdPresenter> {
public:
    /// Told whether the countdown had run out.
    using Closed = std::function<void(bool watched)>;

    virtual void ShowBanner(BannerView& /*view*/) {}
    virtual void HideBanner(const BannerView& /*view*/) {}
    virtual Vec2 BannerPixels(const AdSize& /*size*/) const { return {0, 0}; }

    /// Covers the game and takes its input until the player closes the ad. A countdown of 0 is not shown.
    virtual void ShowFullScreen(float /*countdownSeconds*/, const Closed& closed) { corvel::Call(closed, true); }
    /// Closes it as the player would.
    virtual void CloseFullScreen() {}
};

}  // namespace corvel::sdk
