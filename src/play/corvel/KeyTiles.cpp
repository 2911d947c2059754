/*
 * Names the letter tiles and paints them pixel by pixel. A key is a colour prefix and one letter;
 * once both are found valid, the result is a generated sprite whose callback draws shadow, lip,
 * face and letter over one another. The picture is higher than it is wide, and the strip below its
 * top square holds the lip and the shadow.
 */
#include "play/corvel/KeyTiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/text/Font.h"
#include "platform/Bitmap.h"
#include "platform/Unicode.h"
#include "ui/kit/Slab.h"

namespace corvel {
namespace {

struct TileColour {
    ImgKeyEnum colour;
    std::string_view prefix;
    kit::Tone tone;
};

// Read in both directions, from colour to prefix and back. Each prefix must be unique and two
// characters long, since Paint compares just the first two characters of a key.
constexpr std::array<TileColour, 4> tileColours{{
    {ImgKeyEnum::Green, "g_", kit::green},
    {ImgKeyEnum::Pink, "p_", kit::pink},
    {ImgKeyEnum::Orange, "o_", kit::orange},
    {ImgKeyEnum::Blue, "b_", kit::blue},
}};

// Lengths are fractions of the tile's width.
constexpr float lipDrop = 0.075F;
constexpr float shadowDrop = 0.125F;
constexpr float letterSize = 0.64F;
constexpr float widestLetter = 0.76F;

// The height is 1024 times 1 + shadowDrop, so that the lowest square just fits. A change to
// shadowDrop needs a change here.
const glm::ivec2 largestTile{1024, 1152};

void Blend(Pixel& pixel, Color color, float coverage) {
    const float alpha = color.a * coverage;
    // Colours are stored multiplied by their alpha: white at half coverage over an empty pixel
    // gives 128 in all four channels.
    const auto over = [alpha](uint8_t below, float level) {
        return static_cast<uint8_t>(std::lround(level * alpha * 255 + static_cast<float>(below) * (1 - alpha)));
    };
    pixel = {over(pixel.r, color.r), over(pixel.g, color.g), over(pixel.b, color.b), over(pixel.a, 1)};
}

/// A rounded square as wide as the picture, `drop` below its top.
void PaintSquare(Bitmap& picture, float drop, Color color) {
    const glm::ivec2 size = picture.Size();
    const float half = static_cast<float>(size.x) / 2;
    const float radius = 2 * half * kit::corners::tile;
    // How far a pixel's centre lies outside the inner square that remains when the radius is taken
    // off each side, and zero within it. Taken together, the two distances round the corners.
    const auto beyondCore = [&](int pixel, float middle) {
        return std::max(0.0F, std::abs(static_cast<float>(pixel) + 0.5F - middle) - (half - radius));
    };
    for (int y = 0; y < size.y; ++y) {
        // Heights are measured by the width too, which keeps the shape square. At 1024 pixels a
        // drop of 0.125 puts the middle at 640 and the lower edge at 1152.
        const float dy = beyondCore(y, half + 2 * half * drop);
        for (int x = 0; x < size.x; ++x) {
            // Falls from 1 to 0 across the one pixel around the edge, which smooths it.
            const float coverage = Clamp01(radius + 0.5F - std::hypot(beyondCore(x, half), dy));
            if (coverage > 0) Blend(picture.At(x, y), color, coverage);
        }
    }
}

void PaintLetter(Bitmap& picture, const Font& font, char32_t letter, Color color) {
    const int side = std::min(picture.Size().x, picture.Size().y);
    // Shrinks a wide letter until its advance fits: an advance of 1.25 gives 0.76 / 1.25 = 0.608
    // in place of 0.64.
    const float size = std::min(letterSize, widestLetter / font.Advance(letter, 1));
    const Bitmap glyph = font.RasteriseLetter(letter, size * static_cast<float>(side), {side, side});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (const uint8_t ink = glyph.At(x, y).a) Blend(picture.At(x, y), color, static_cast<float>(ink) / 255);
        }
    }
}

}  // namespace

std::string KeyTiles::NameOf(ImgKeyEnum colour, const std::string& letter) {
    const auto* found = std::ranges::find(tileColours, colour, &TileColour::colour);
    return found == tileColours.end() ? letter : std::string(found->prefix) + letter;
}

kit::Place KeyTiles::InCell() {
    return kit::Area({0, -shadowDrop}, {1, 1});
}

SpritePtr KeyTiles::Hollow(Color color) {
    const auto paint = [color](glm::ivec2 size) {
        Bitmap picture(size);
        PaintSquare(picture, lipDrop / 2, color);
        return picture;
    };
    return Sprite::Generated(largestTile, paint);
}

SpritePtr KeyTiles::Paint(const std::string& key) {
    // A key shorter than two characters, even an empty one, matches no prefix and gives null.
    const auto* colour = std::ranges::find(tileColours, std::string_view(key).substr(0, 2), &TileColour::prefix);
    if (colour == tileColours.end()) return nullptr;
    const std::u32string letters = ToCodePoints(key.substr(colour->prefix.size()));
    const FontPtr font = Font::Load("Nunito-Black");
    // Exactly one code point may follow the prefix, so "g_" and "g_AB" both give null.
    if (letters.size() != 1 || !font || !font->HasGlyph(letters[0])) return nullptr;

    // Captured by value, since the sprite can call this after Paint has returned.
    const auto paint = [tone = colour->tone, font, letter = letters[0]](glm::ivec2 size) {
        Bitmap picture(size);
        // From the lowest square to the highest: each covers most of the one before, which leaves
        // the shadow and the lip as strips under the face.
        PaintSquare(picture, shadowDrop, kit::ink.WithAlpha(0.16F));
        PaintSquare(picture, lipDrop, tone.lip);
        PaintSquare(picture, 0, tone.face);
        PaintLetter(picture, *font, letter, tone.text);
        return picture;
    };
    return Sprite::Generated(largestTile, paint, key);
}

}  // namespace corvel
