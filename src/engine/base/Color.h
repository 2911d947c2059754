/*
 * Holds a colour as four floats and does plain arithmetic on each channel, alpha included.
 */
#pragma once

#include <cstdint>

namespace corvel {

/// Red, green, blue and straight (not premultiplied) alpha, each in 0..1. White unless set.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // Shifts the wanted byte to the bottom, masks it and scales it to 0..1: for 0xFF8000,
        // `channel(8)` takes 0x80, which gives 128 / 255, about 0.502.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // None of these operators clamps, so a difference may be negative, as `LerpUnclamped` needs
    // when a channel falls.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace corvel
