/*
 * Takes pictures made in memory through PNG or JPEG bytes and back, and compares the pixels, so no
 * picture files are needed. PNG has to come back exactly, JPEG within a tolerance. Bytes that hold
 * no usable picture have to give an empty result, and shrinking is held to averages worked out by
 * hand.
 */
#include <algorithm>

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "platform/Bitmap.h"

namespace corvel {
namespace {

constexpr Pixel red{255, 0, 0, 255};

TEST(Bitmap, SurvivesAPngWithItsAlpha) {
    Bitmap picture({3, 2}, red);
    picture.At(2, 0) = {0, 64, 128, 128};
    picture.At(0, 1) = {};

    const std::string png = picture.EncodePng();
    const std::optional<Bitmap> decoded = Bitmap::Decode(png);

    EXPECT_EQ(Bitmap::Measure(png), glm::ivec2(3, 2));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), picture.Pixels()));
}

TEST(Bitmap, DecodesAJpeg) {
    // Red on the left, blue on the right.
    std::vector<uint8_t> straight;
    for (int pixel = 0; pixel < 24 * 16; ++pixel) {
        const bool left = pixel % 24 < 12;
        straight.insert(straight.end(), {uint8_t(left ? 255 : 0), 0, uint8_t(left ? 0 : 255)});
    }
    std::string jpeg;
    // The writer hands over its output in pieces, so each is appended. The lambda captures
    // nothing, as it has to become a plain function pointer; the string comes in through `target`.
    const auto append = [](void* target, void* data, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), count);
    };
    ASSERT_TRUE(stbi_write_jpg_to_func(append, &jpeg, 24, 16, 3, straight.data(), 95));

    const std::optional<Bitmap> decoded = Bitmap::Decode(jpeg);
    EXPECT_EQ(Bitmap::Measure(jpeg), glm::ivec2(24, 16));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Size(), glm::ivec2(24, 16));
    // JPEG codes blocks of 8 by 8 pixels. The edge at column 12 falls in the block of columns 8 to
    // 15, while columns 2 and 21 lie in blocks of one colour.
    const Pixel left = decoded->At(2, 8);
    const Pixel right = decoded->At(21, 8);
    EXPECT_GT(left.r, 230);
    EXPECT_LT(left.b, 25);
    EXPECT_GT(right.b, 230);
    EXPECT_LT(right.r, 25);
    EXPECT_EQ(left.a, 255);
}

TEST(Bitmap, RefusesWhatIsNoPicture) {
    const std::string png = Bitmap({40, 40}, red).EncodePng();
    const std::string tooWide = Bitmap({9000, 1}, red).EncodePng();
    // The last of these is a well-formed PNG of just 9000 pixels, refused for its width.
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2), tooWide}) {
        EXPECT_FALSE(Bitmap::Decode(bytes));
    }
}

TEST(Bitmap, ShrinksWithoutDarkeningOrAliasing) {
    Bitmap stripes({64, 64});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; x += 2) stripes.At(x, y) = red;
    }
    // Each result pixel covers eight columns, four red and four clear, so alpha is 255 / 2, about
    // 128. Picking single columns would give 255 or 0. Red equals alpha because colours are held
    // multiplied by alpha.
    const Pixel middle = stripes.Resized({8, 8}).At(4, 4);
    EXPECT_NEAR(middle.a, 128, 2);
    EXPECT_EQ(middle.r, middle.a);

    // At any ratio, every pixel of the result weighs the same: an even colour stays exactly as it was.
    constexpr Pixel glass{40, 80, 120, 200};
    for (const glm::ivec2 size : {glm::ivec2(573, 960), glm::ivec2(1, 1), glm::ivec2(809, 1919), glm::ivec2(810, 7)}) {
        const Bitmap shrunk = Bitmap({810, 1920}, glass).Resized(size);
        EXPECT_EQ(shrunk.Size(), size);
        EXPECT_TRUE(std::ranges::all_of(shrunk.Pixels(), [&](Pixel pixel) { return pixel == glass; })) << size.x;
    }
}

}  // namespace
}  // namespace corvel
