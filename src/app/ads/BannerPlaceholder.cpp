#include "app/ads/BannerPlaceholder.h"

#include "engine/device/Device.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

/// The kit's least hit area is 48 of the ad network's units.
constexpr float unitsPerAdUnit = kit::touchSize / 48;

// Width and height count only under the Fixed rule, where both are scaled by the same factor.
// Under any other rule the banner spans its parent at the kit's height.
Vec2 SizeOnCanvas(const sdk::AdSize& size) {
    if (size.rule != sdk::AdSize::Rule::Fixed) return {kit::full, kit::bannerHeight};
    return Vec2(size.width, size.height) * unitsPerAdUnit;
}

kit::Place PlaceOf(const sdk::BannerView& view) {
    const Vec2 size = SizeOnCanvas(view.Size());
    switch (view.Position()) {
        case sdk::BannerPosition::Top: return kit::Top(size);
        case sdk::BannerPosition::TopLeft: return kit::TopLeft(size);
        case sdk::BannerPosition::TopRight: return kit::TopRight(size);
        case sdk::BannerPosition::BottomLeft: return kit::BottomLeft(size);
        case sdk::BannerPosition::BottomRight: return kit::BottomRight(size);
        case sdk::BannerPosition::Center: return kit::Center(size);
        // Positions without a case of their own land at the bottom.
        default: return kit::Bottom(size);
    }
}

}  // namespace

Node& BuildBannerPlaceholder(Node& parent, sdk::BannerView& view) {
    const kit::ScreenCanvas screen = kit::AddCanvas(parent, "BannerAd", kit::layer::banner);
    Node& strip = kit::AddNode(screen.content, "Strip", PlaceOf(view));
    kit::Arrive(strip, kit::Entrance::Fade);
    // The strip can be wider than the button on it, so the panel takes the presses that miss the
    // button.
    kit::AddPanel(strip, kit::ink, 0).catchesHits = true;

    const Vec2 least{800, kit::bannerHeight};
    const kit::BareButton ad = kit::AddBareButton(kit::AddRoom(strip, least, least), "Banner", kit::Center(least));
    // The view is captured by address, so it must still exist when the button is pressed.
    ad.button.OnClick.Add(&view, &sdk::BannerView::Open);
    kit::AddPicture(ad.body, "emoji/megaphone", kit::Left({88, 88}));
    kit::AddSentence(ad.body, "<AD_HEADLINE>", kit::Inset(104, 224, 20, 20), 42, kit::white);
    kit::AddPill(ad.body, "<AD_MARK>", kit::violet.face, kit::Right({208, 64}), 34);
    return screen.root;
}

Vec2 BannerPlaceholderPixels(const sdk::AdSize& size) {
    Vec2 pixels = SizeOnCanvas(size) * CanvasScaler().PixelsPerUnit();
    // A banner that is not Fixed takes its width from the safe area, which is in pixels already;
    // only its height comes from the canvas scale.
    if (size.rule != sdk::AdSize::Rule::Fixed) pixels.x = Device::SafeArea().Size().x;
    return pixels;
}

}  // namespace corvel
