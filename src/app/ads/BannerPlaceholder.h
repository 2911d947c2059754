#pragma once

#include "engine/scene/Node.h"
#include "sdk/ads/BannerView.h"

namespace corvel {

/// A canvas with the banner on it. An adaptive one follows the screen, and fills the strip that levels keep free.
Node& BuildBannerPlaceholder(Node& parent, sdk::BannerView& view);

Vec2 BannerPlaceholderPixels(const sdk::AdSize& size);

}  // namespace corvel
