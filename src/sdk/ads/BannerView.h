#pragma once

#include <string>

#include "engine/base/Math.h"
#include "sdk/ads/Ad.h"

namespace corvel::sdk {

/// A banner. It starts hidden, and is seen while it is shown and has an ad.
class BannerView : public Ad {
public:
    BannerView(std::string unitId, AdSize size, BannerPosition position);

    const AdSize& Size() const { return size; }
    BannerPosition Position() const { return position; }
    Vec2 SizeInPixels() const;

    void Show();
    void Hide();
    /// Takes it off the screen for good. Call it before letting go of the view.
    void Destroy();

    /// What a tap on the banner does: opens its ad over the whole screen.
    void Open();

private:
    void OnFilled() override { Present(); }
    void Present();

    AdSize size;
    BannerPosition position;
    bool isShown = false;
    bool hasPaid = false;
};

}  // namespace corvel::sdk
