#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Rect.h"
#include "platform/Bitmap.h"

namespace corvel {

class Font;
using FontPtr = std::shared_ptr<Font>;

/// Bold and italic are derived from the font's own outlines.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}

/// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
    uint32_t id = 0;
    /// The index in the run of the letter that it shows.
    size_t letter = 0;
    float advance = 0;
    Vec2 offset{0};
};

/// One picture of a glyph. Lengths are in pixels.
struct GlyphRequest {
    uint32_t id = 0;
    FontStyle style = FontStyle::Normal;
    float size = 0;
    /// How far the shape is grown on every side.
    float outline = 0;
    /// Where the pen stands within its pixel, from 0 to 1.
    float shift = 0;
};

/// A typeface: the resource `fonts/<name>.ttf`. Unless said otherwise, lengths are in ems: multiply by the font size.
class Font {
public:
    /// Every font is set on lines of this height, with its capitals in their exact middle.
    static constexpr float lineHeight = 1.2F;

    /// None if there is no such font. One name gives one object.
    static FontPtr Load(std::string_view name);
    static FontPtr LoadResource(const std::string& name);

    /// Throws if the bytes are no outline font.
    Font(std::string name, std::string bytes);
    ~Font();

    const std::string& Name() const { return name; }
    /// Tells this font's glyphs from all else in the atlas.
    uint64_t AtlasSource() const { return atlasSource; }
    /// From the top of a line down to its baseline.
    float Ascent() const { return (lineHeight + capHeight) / 2; }

    bool HasGlyph(char32_t letter) const;
    /// The width of the letter on its own, in the units of `size`; 0 when the font lacks it.
    float Advance(char32_t letter, float size, FontStyle style = FontStyle::Normal) const;

    /// Kerned, left to right and without ligatures. A letter that the font lacks gets glyph 0.
    std::vector<ShapedGlyph> Shape(std::u32string_view letters, FontStyle style) const;
    /// The box around the glyph's ink, from the pen; empty for a blank.
    Rect InkBounds(uint32_t glyph, FontStyle style) const;

    /// The whole pixels, counted from the pen's pixel, that `Rasterise` fills: the ink and a clear border.
    Rect PixelBounds(const GlyphRequest& request) const;
    /// White, as opaque as the glyph covers each pixel.
    Bitmap Rasterise(const GlyphRequest& request) const;

    /// A white letter of `size` pixels to the em on a clear picture, with its ink centred sideways and the height of
    /// the capitals centred upwards.
    Bitmap RasteriseLetter(char32_t letter, float size, glm::ivec2 pictureSize) const;

private:
    struct Faces;

    std::string name;
    std::unique_ptr<Faces> faces;
    uint64_t atlasSource;
    float capHeight = 0;
};

}  // namespace corvel
