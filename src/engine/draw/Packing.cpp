/*
 * Tries square sheets of doubling side at full scale, then the largest side at ever smaller
 * scales, and returns the first attempt in which stb_rect_pack places every picture.
 */
#include "engine/draw/Packing.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <stb_rect_pack.h>

namespace corvel {
namespace {

constexpr float shrinkStep = 0.9F;

glm::ivec2 ScaledSize(const Bitmap& picture, float scale) {
    return glm::max(glm::ivec2(Vec2(picture.Size()) * scale), 1);
}

std::optional<PackedSheet> TryPack(std::span<const Bitmap> pictures, int padding, int side, float scale) {
    std::vector<stbrp_rect> places;
    for (const Bitmap& picture : pictures) {
        const glm::ivec2 size = ScaledSize(picture, scale) + padding;
        places.push_back({.w = size.x, .h = size.y});
    }
    // The padding of the last column and row may hang over the edge.
    const int room = side + padding;
    std::vector<stbrp_node> nodes(room);
    stbrp_context packer{};
    stbrp_init_target(&packer, room, room, nodes.data(), room);
    if (!places.empty() && !stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size())))
        return std::nullopt;

    PackedSheet sheet{Bitmap(glm::ivec2(side))};
    for (size_t i = 0; i < pictures.size(); ++i) {
        const glm::ivec2 size = ScaledSize(pictures[i], scale);
        const glm::ivec2 bottomLeft(places[i].x, places[i].y);
        // The packer's y counts up from the bottom, but Paste takes a top left corner with y
        // counting down: on a side of 64, a picture 10 high packed at y 4 starts at row 50.
        sheet.bitmap.Paste(pictures[i].Resized(size), {bottomLeft.x, side - bottomLeft.y - size.y});
        sheet.rects.push_back(Rect::FromSize(Vec2(bottomLeft) / Vec2(side), Vec2(size) / Vec2(side)));
    }
    return sheet;
}

}  // namespace

Bitmap PackedSheet::Cut(const Rect& area) const {
    const glm::ivec2 min(glm::round(area.min));
    const glm::ivec2 max(glm::round(area.max));
    return bitmap.Cropped({min.x, bitmap.Size().y - max.y}, max - min);
}

PackedSheet PackBitmaps(std::span<const Bitmap> pictures, int padding, int maxSide) {
    padding = std::max(padding, 0);
    maxSide = std::max(maxSide, 1);
    // With a maxSide of 1024 this tries 1, 2, 4 and so on up to 512; 1024 itself is the first try
    // of the loop below.
    for (int side = 1; side < maxSide; side *= 2) {
        if (auto sheet = TryPack(pictures, padding, side, 1)) return *std::move(sheet);
    }
    // The padding is not scaled and no picture shrinks below one pixel, so a large enough number
    // of pictures fails at every scale and reaches the throw.
    for (float scale = 1; scale > 1e-4F; scale *= shrinkStep) {
        if (auto sheet = TryPack(pictures, padding, maxSide, scale)) return *std::move(sheet);
    }
    throw std::length_error("too many pictures for one sheet");
}

}  // namespace corvel
