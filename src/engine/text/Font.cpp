/*
 * Measures, shapes and draws the glyphs of one font file, with HarfBuzz for metrics and shaping
 * and GlyphRasteriser for pixels. Font units become ems in ToEms, and ems become pixels in
 * PixelBounds and the two drawing methods. Bold and italic are worked out here as a growth and a
 * slant, and the measuring and drawing sides must apply the same ones, or ink would be cut off at
 * the picture's edge.
 */
#include "engine/text/Font.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <hb.h>

#include "engine/draw/Atlas.h"
#include "engine/resources/Resources.h"
#include "engine/text/GlyphRasteriser.h"

namespace corvel {
namespace {

// In ems, added on both sides of a stem: at 20 pixels to the em, bold adds 0.4 pixels to each
// side.
constexpr float boldGrowth = 0.02F;
constexpr float italicSlant = 0.2F;
constexpr float usualCapHeight = 0.7F;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

float GrowthOf(FontStyle style) {
    // The styles act as bits: Bold is 1, Italic 2 and BoldAndItalic 3, so adding Bold to 3 changes
    // nothing and the test holds.
    return (style | FontStyle::Bold) == style ? boldGrowth : 0;
}

float SlantOf(FontStyle style) {
    return (style | FontStyle::Italic) == style ? italicSlant : 0;
}

constexpr hb_feature_t Without(hb_tag_t feature) {
    return {feature, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

Owned<hb_font_t> OpenShaper(const std::string& bytes) {
    // The blob points into the given bytes without copying them. The face keeps a reference to the
    // blob and the font one to the face, so the local owners may let go on return.
    const Owned<hb_blob_t> blob(hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr),
                                hb_blob_destroy);
    const Owned<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
    return {hb_font_create(face.get()), hb_font_destroy};
}

}  // namespace

/// Both libraries read the same bytes in place.
struct Font::Faces {
    explicit Faces(std::string file) : bytes(std::move(file)), rasteriser(bytes), shaper(OpenShaper(bytes)) {}

    // No scale is set on the shaper, so HarfBuzz answers in font units: 1024 units of a 2048-unit
    // em give 0.5.
    Vec2 ToEms(int x, int y) const { return Vec2(x, y) / rasteriser.UnitsPerEm(); }

    /// 0 when the font lacks the letter.
    uint32_t GlyphOf(char32_t letter) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(shaper.get(), letter, &glyph) ? glyph : 0;
    }

    // Declared before its two readers, so that it is built before them and destroyed after them.
    std::string bytes;
    GlyphRasteriser rasteriser;
    Owned<hb_font_t> shaper;
};

FontPtr Font::Load(std::string_view name) {
    return Resources::Load<Font>(name);
}

FontPtr Font::LoadResource(const std::string& name) {
    std::optional<std::string> bytes = Resources::ReadFile("fonts/" + name + ".ttf");
    return bytes ? std::make_shared<Font>(name, std::move(*bytes)) : nullptr;
}

// The body measures through faces, which the initialisers have set by then. An H with ink from
// -0.01 to 0.71 has its centre at 0.35, which gives a cap height of 0.7.
Font::Font(std::string name, std::string bytes)
    : name(std::move(name)), faces(std::make_unique<Faces>(std::move(bytes))), atlasSource(Atlas::NewSource()) {
    // Rounded stems overshoot the baseline as far as they overshoot the top.
    capHeight = HasGlyph(U'H') ? 2 * InkBounds(faces->GlyphOf(U'H'), FontStyle::Normal).Center().y : usualCapHeight;
}

// Defined here because the unique_ptr needs the complete Faces to delete it.
Font::~Font() = default;

bool Font::HasGlyph(char32_t letter) const {
    return faces->GlyphOf(letter) != 0;
}

float Font::Advance(char32_t letter, float size, FontStyle style) const {
    const uint32_t glyph = faces->GlyphOf(letter);
    if (glyph == 0) return 0;
    // A letter half an em wide at size 20 advances by 10, or in bold by 20 * (0.5 + 0.04) = 10.8.
    return size * (faces->ToEms(hb_font_get_glyph_h_advance(faces->shaper.get(), glyph), 0).x + 2 * GrowthOf(style));
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view letters, FontStyle style) const {
    const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster, which HarfBuzz carries through shaping and which comes
    // back below as the glyph's letter.
    for (size_t i = 0; i < letters.size(); ++i) hb_buffer_add(buffer.get(), letters[i], i);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, the language would be taken from the machine's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in what is still unset, here the script, and keeps the direction and language from
    // above.
    hb_buffer_guess_segment_properties(buffer.get());
    static constexpr std::array features{Without(HB_TAG('l', 'i', 'g', 'a')), Without(HB_TAG('c', 'l', 'i', 'g'))};
    hb_shape(faces->shaper.get(), buffer.get(), features.data(), features.size());

    std::vector<ShapedGlyph> glyphs(hb_buffer_get_length(buffer.get()));
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), nullptr);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // Bold ink starts one growth further left, so the offset moves it back and the advance makes
    // room for both sides. Ink from 0.05 to 0.55 grows to 0.03 to 0.57 and lands at 0.05 to 0.59.
    const float growth = GrowthOf(style);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i] = {.id = infos[i].codepoint,
                     .letter = infos[i].cluster,
                     .advance = faces->ToEms(positions[i].x_advance, 0).x + 2 * growth,
                     .offset = faces->ToEms(positions[i].x_offset, positions[i].y_offset) + Vec2(growth, 0)};
    }
    return glyphs;
}

Rect Font::InkBounds(uint32_t glyph, FontStyle style) const {
    hb_glyph_extents_t box{};
    if (!hb_font_get_glyph_extents(faces->shaper.get(), glyph, &box) || box.width == 0) return {};
    // The bearing is the top edge and the height is negative: a top of 700 and a height of -710
    // put the bottom at -10.
    Rect ink{faces->ToEms(box.x_bearing, box.y_bearing + box.height),
             faces->ToEms(box.x_bearing + box.width, box.y_bearing)};
    // Slanting moves the bottom by its own height: ink that reaches down to -0.2 starts 0.04
    // further left.
    ink.min.x += ink.min.y * SlantOf(style);
    ink.max.x += ink.max.y * SlantOf(style);
    return ink.Grown(GrowthOf(style));
}

Rect Font::PixelBounds(const GlyphRequest& request) const {
    const Rect ink = InkBounds(request.id, request.style);
    if (ink.IsEmpty()) return {};
    const Vec2 shift(request.shift, 0);
    // With ink from 0.05 to 0.55, size 20, shift 0.25 and no outline, the sides are 1.25 and
    // 11.25, then 0.25 and 12.25 with the border, and 0 and 13 once rounded outwards.
    const Rect pixels = Rect{ink.min * request.size + shift, ink.max * request.size + shift}.Grown(request.outline + 1);
    return {glm::floor(pixels.min), glm::ceil(pixels.max)};
}

Bitmap Font::Rasterise(const GlyphRequest& request) const {
    const Rect bounds = PixelBounds(request);
    // The pen is set so that the corner of PixelBounds falls on the picture's corner. AddGlyphQuad
    // places the picture by those same bounds, so the two must agree.
    return faces->rasteriser.Draw(request.id, bounds.Size(),
                                  {.pen = Vec2(request.shift, 0) - bounds.min,
                                   .size = request.size,
                                   .slant = SlantOf(request.style),
                                   .growth = request.outline + GrowthOf(request.style) * request.size});
}

Bitmap Font::RasteriseLetter(char32_t letter, float size, glm::ivec2 pictureSize) const {
    const uint32_t glyph = faces->GlyphOf(letter);
    const Vec2 middle(InkBounds(glyph, FontStyle::Normal).Center().x, capHeight / 2);
    // In a 64-pixel square at size 40, a middle of (0.3, 0.35) lies (12, 14) pixels from the pen,
    // which therefore stands at (20, 18).
    return faces->rasteriser.Draw(glyph, pictureSize, {.pen = Vec2(pictureSize) / 2.0F - middle * size, .size = size});
}

}  // namespace corvel
