#pragma once

#include <map>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "sdk/ads/AdPresenter.h"

namespace corvel {

class FullScreenPlaceholder;

/// Draws the local ad network's ads in the game's own look. They outlast changes of scene.
class PlaceholderAds : public sdk::AdPresenter {
public:
    void ShowBanner(sdk::BannerView& view) override;
    void HideBanner(const sdk::BannerView& view) override;
    Vec2 BannerPixels(const sdk::AdSize& size) const override;

    void ShowFullScreen(float countdownSeconds, const Closed& closed) override;
    void CloseFullScreen() override;

private:
    std::map<const sdk::BannerView*, Ref<Node>> banners;
    Ref<FullScreenPlaceholder> fullScreen;
};

}  // namespace corvel
