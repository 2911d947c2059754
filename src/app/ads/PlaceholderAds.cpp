/*
 * Makes placeholder ads under the kept scene and remembers them, banners by the address of their
 * view and the full-screen ad in a single reference.
 */
#include "app/ads/PlaceholderAds.h"

#include "app/ads/BannerPlaceholder.h"
#include "app/ads/FullScreenPlaceholder.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace corvel {

void PlaceholderAds::ShowBanner(sdk::BannerView& view) {
    // A first lookup adds an empty reference to fill; showing the same view again keeps its
    // banner.
    Ref<Node>& banner = banners[&view];
    if (!banner) banner = Instantiate(BuildBannerPlaceholder, Scenes::Kept(), view);
}

void PlaceholderAds::HideBanner(const sdk::BannerView& view) {
    // Takes the entry out of the map as it looks it up; a view that was never shown gives an empty
    // handle, and nothing happens.
    const auto entry = banners.extract(&view);
    if (entry && entry.mapped()) entry.mapped()->Destroy();
}

Vec2 PlaceholderAds::BannerPixels(const sdk::AdSize& size) const {
    return BannerPlaceholderPixels(size);
}

void PlaceholderAds::ShowFullScreen(float countdownSeconds, const Closed& closed) {
    fullScreen = Instantiate(BuildFullScreenPlaceholder, Scenes::Kept(), countdownSeconds);
    fullScreen->closed = closed;
}

void PlaceholderAds::CloseFullScreen() {
    if (fullScreen) fullScreen->Close();
}

}  // namespace corvel
