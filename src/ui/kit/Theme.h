#pragma once

#include "engine/base/Color.h"

namespace corvel::kit {

inline constexpr Color white = Color::White();
inline constexpr Color ink = Color::Hex(0x2B2160);
inline constexpr Color softInk = Color::Hex(0x5B5190);
inline constexpr Color sand = Color::Hex(0xF1E2C6);
inline constexpr Color veil = ink.WithAlpha(0.7F);
/// For a popup without a sheet, whose lettering would mix with the scene's.
inline constexpr Color deepVeil = ink.WithAlpha(0.9F);

/// The colours of a slab, and of what is written on it.
struct Tone {
    Color face;
    Color lip;
    Color text = white;

    bool operator==(const Tone&) const = default;
};

/// Green goes on, pink closes, violet heads a popup.
inline constexpr Tone green{Color::Hex(0x1F9D55), Color::Hex(0x14713C)};
inline constexpr Tone pink{Color::Hex(0xE0457B), Color::Hex(0xA82A58)};
inline constexpr Tone orange{Color::Hex(0xE06C00), Color::Hex(0xA34E00)};
inline constexpr Tone blue{Color::Hex(0x2F7DE1), Color::Hex(0x1D58A6)};
inline constexpr Tone violet{Color::Hex(0x6C4DE0), Color::Hex(0x4A32A8)};
inline constexpr Tone gold{Color::Hex(0xFFC53D), Color::Hex(0xD99400), ink};
inline constexpr Tone cream{Color::Hex(0xFFF8EC), Color::Hex(0xD9C7A3), ink};
inline constexpr Tone locked{Color::Hex(0x9AA3B8), Color::Hex(0x717A90)};

/// No text is smaller.
inline constexpr int smallestText = 32;
/// No hit area is smaller, either way.
inline constexpr float touchSize = 128;
/// Kept free along the edges of a screen.
inline constexpr float margin = 40;
/// Kept free at the bottom of a level.
inline constexpr float bannerHeight = 140;

}  // namespace corvel::kit
