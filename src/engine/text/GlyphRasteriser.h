#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/Math.h"
#include "platform/Bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace corvel {

/// Turns the outlines of one font file into pixels. They are not hinted, so a text has the same shape at every size.
class GlyphRasteriser {
public:
    /// In pixels.
    struct Pose {
        /// From the picture's bottom left.
        Vec2 pen{0};
        float size = 0;
        /// The move to the right for each unit of height.
        float slant = 0;
        /// Added all round, with round corners.
        float growth = 0;
    };

    /// The bytes must outlive the rasteriser. Throws if they are no outline font.
    explicit GlyphRasteriser(std::string_view fontFile);

    float UnitsPerEm() const;
    /// A clear picture for a glyph that cannot be read.
    Bitmap Draw(uint32_t glyph, glm::ivec2 pictureSize, const Pose& pose) const;

private:
    /// Closing the library closes the face.
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library;
    FT_FaceRec_* face = nullptr;
};

}  // namespace corvel
