#include "engine/effects/ParticleShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace corvel {
namespace {

constexpr int fullSize = 256;

/// A shape's opacity at a point of the square from -1 to 1, given the size of a pixel there.
using Coverage = float (*)(Vec2 point, float pixel);

/// Opaque where `depth`, the distance inside the outline, is more than a pixel and a half.
float Inside(float depth, float pixel) {
    return Clamp01(depth / pixel - 0.5F);
}

float Dot(Vec2 point, float pixel) {
    return Inside(1 - glm::length(point), pixel);
}

float Glow(Vec2 point, float /*pixel*/) {
    const float fall = Clamp01(1 - glm::dot(point, point));
    return fall * fall;
}

/// What is left of the square when a disc is cut from each corner.
float Sparkle(Vec2 point, float pixel) {
    return Inside(glm::distance(glm::abs(point), Vec2(1.06F)) - 1.05F + pixel, pixel) * Dot(point, pixel);
}

float Confetti(Vec2 point, float pixel) {
    return Inside(std::min(1 - std::abs(point.x), 0.65F - std::abs(point.y)), pixel);
}

SpritePtr Painted(Coverage coverage) {
    return Sprite::Generated({fullSize, fullSize}, [coverage](glm::ivec2 size) {
        Bitmap bitmap(size);
        const Vec2 pixel = 2.0F / Vec2(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Vec2 point = (Vec2(x, y) + 0.5F) * pixel - 1.0F;
                bitmap.At(x, y) = Pixel::White(static_cast<uint8_t>(std::lround(255 * coverage(point, pixel.x))));
            }
        }
        return bitmap;
    });
}

}  // namespace

const Sprite& ParticleSprite(ParticleStyle::Shape shape) {
    static const std::array sprites{Painted(Dot), Painted(Glow), Painted(Sparkle), Painted(Confetti)};
    return *sprites.at(static_cast<size_t>(shape));
}

}  // namespace corvel
