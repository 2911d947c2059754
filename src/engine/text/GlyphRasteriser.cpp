/*
 * Draws glyph outlines with FreeType into white pictures whose alpha is the coverage. Draw loads
 * an outline in font units, moves its points to their place in the picture, fills it and, for a
 * grown shape, also strokes its edge. Fill and Stroke work on the outline as placed, so lengths
 * are in pixels by then.
 */
#include "engine/text/GlyphRasteriser.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

namespace corvel {
namespace {

// FreeType counts in 64ths of a pixel here: 1.5 becomes 96.
FT_Pos ToSubpixels(float pixels) {
    return std::lround(pixels * 64);
}

FT_Library OpenLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not be started");
    return library;
}

/// Adds the outline's inside to the picture, keeping the higher coverage of each pixel.
void Fill(FT_Library library, FT_Outline& outline, Bitmap& picture) {
    // Drawn apart from the picture, so that a second shape can be merged with the first: coverages
    // of 200 and 90 leave 200, not their sum.
    std::vector<uint8_t> coverage(picture.Pixels().size());
    const FT_Bitmap target{.rows = static_cast<unsigned>(picture.Size().y),
                           .width = static_cast<unsigned>(picture.Size().x),
                           .pitch = picture.Size().x,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    if (FT_Outline_Get_Bitmap(library, &outline, &target) != 0) return;
    std::ranges::transform(picture.Pixels(), coverage, picture.Pixels().begin(),
                           [](Pixel present, uint8_t added) { return Pixel::White(std::max(present.a, added)); });
}

/// Adds a line that runs along the outline, `radius` to each side of it.
void Stroke(FT_Library library, FT_Outline& outline, float radius, Bitmap& picture) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    const std::unique_ptr<FT_StrokerRec_, void (*)(FT_Stroker)> closer(stroker, FT_Stroker_Done);
    FT_Stroker_Set(stroker, ToSubpixels(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);

    FT_UInt points = 0;
    FT_UInt contours = 0;
    FT_Outline line{};
    // The order is fixed: the counts are known after parsing, and the export needs an outline that
    // already has room for them.
    if (FT_Stroker_ParseOutline(stroker, &outline, false) != 0) return;
    if (FT_Stroker_GetCounts(stroker, &points, &contours) != 0) return;
    if (FT_Outline_New(library, points, static_cast<FT_Int>(contours), &line) != 0) return;
    const std::unique_ptr<FT_Outline, std::function<void(FT_Outline*)>> lineCloser(
        &line, [library](FT_Outline* done) { FT_Outline_Done(library, done); });
    // The stroker appends.
    line.n_points = 0;
    line.n_contours = 0;
    FT_Stroker_Export(stroker, &line);
    // The line is twice the radius wide. Its inner half falls on the glyph and its outer half does
    // the growing.
    Fill(library, line, picture);
}

}  // namespace

// If this throws, the library is already a complete member, so it is closed along with a face that
// was opened. The scalable test also matters for UnitsPerEm, which has no meaning for bitmap
// fonts.
GlyphRasteriser::GlyphRasteriser(std::string_view fontFile) : library(OpenLibrary(), FT_Done_FreeType) {
    const auto* bytes = reinterpret_cast<const FT_Byte*>(fontFile.data());
    if (FT_New_Memory_Face(library.get(), bytes, std::ssize(fontFile), 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
        throw std::runtime_error("not an outline font");
    }
}

float GlyphRasteriser::UnitsPerEm() const {
    return face->units_per_EM;
}

Bitmap GlyphRasteriser::Draw(uint32_t glyph, glm::ivec2 pictureSize, const Pose& pose) const {
    Bitmap picture(pictureSize);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return picture;

    FT_Outline& outline = face->glyph->outline;
    // Changes the face's own glyph slot, which the next load overwrites, so two draws on one
    // rasteriser must not overlap.
    for (FT_Vector& point : std::span(outline.points, outline.n_points)) {
        const Vec2 upright = Vec2(point.x, point.y) * (pose.size / UnitsPerEm());
        // At size 20, point (1000, 1400) of a 2000-unit em becomes (10, 14). A slant of 0.2 adds
        // 2.8 to x, and a pen at (0.25, 2) brings it to (13.05, 16).
        point = {ToSubpixels(pose.pen.x + upright.x + upright.y * pose.slant), ToSubpixels(pose.pen.y + upright.y)};
    }
    Fill(library.get(), outline, picture);
    if (pose.growth > 0) Stroke(library.get(), outline, pose.growth, picture);
    return picture;
}

}  // namespace corvel
