#include "engine/text/GlyphQuad.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Atlas.h"

namespace corvel {
namespace {

/// Sizes and pen positions are rounded to this share of a pixel, so that pictures get used again.
constexpr float grain = 0.25F;
/// From this size on, nobody can see that a letter stands half a pixel off.
constexpr float wholePixelSize = 40;
/// Larger letters are stretched.
constexpr float largestPicture = 512;

float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

uint64_t VariantOf(const GlyphRequest& request) {
    const auto grains = [](float pixels) { return static_cast<uint64_t>(std::lround(pixels / grain)); };
    return request.id | grains(request.size) << 16U | grains(request.outline) << 32U | grains(request.shift) << 48U |
           static_cast<uint64_t>(request.style) << 56U;
}

}  // namespace

void AddGlyphQuad(Mesh& mesh, const FontPtr& font, const TextLayout::Glyph& glyph, float outline, Color color,
                  float pixelsPerUnit) {
    const float density = std::min(pixelsPerUnit, largestPicture / glyph.size);
    const float size = RoundTo(glyph.size * density, grain);
    if (!(size > 0)) return;

    const float x = RoundTo(glyph.pen.x * density, size < wholePixelSize ? grain : 1);
    const Vec2 penPixel(std::floor(x), std::round(glyph.pen.y * density));
    const GlyphRequest request{.id = glyph.id,
                               .style = glyph.style,
                               .size = size,
                               .outline = RoundTo(std::clamp(outline * density, 0.0F, size), grain),
                               .shift = x - penPixel.x};
    const Rect bounds = font->PixelBounds(request);
    if (bounds.IsEmpty()) return;

    const Atlas::Key key{font->AtlasSource(), VariantOf(request)};
    std::optional<Patch> patch = Atlas::Find(key);
    if (!patch) patch = Atlas::Add(key, bounds.Size(), [font, request] { return font->Rasterise(request); });
    mesh.AddQuad(Rect{(penPixel + bounds.min) / density, (penPixel + bounds.max) / density}, *patch, color);
}

}  // namespace corvel
