#pragma once

#include <span>
#include <vector>

#include "engine/base/Rect.h"
#include "platform/Bitmap.h"

namespace corvel {

struct PackedSheet {
    Bitmap bitmap;
    /// Where each picture went, in their order, as fractions of the sheet from its bottom left.
    std::vector<Rect> rects;

    /// The pixels of an area that is given in pixels from the bottom left.
    Bitmap Cut(const Rect& area) const;
};

/// Packs pictures into the smallest square sheet, a power of two wide, that holds them `padding` pixels apart.
/// If none of up to `maxSide` does, the pictures are scaled down until they fit.
PackedSheet PackBitmaps(std::span<const Bitmap> pictures, int padding, int maxSide);

}  // namespace corvel
