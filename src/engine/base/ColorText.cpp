/*
 * Reads a hash and its hex digits as one number, then splits off the alpha byte if there is one.
 */
#include "engine/base/ColorText.h"

#include <charconv>

namespace corvel {

std::optional<Color> ParseColor(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    const char* end = text.data() + text.size();
    uint32_t digits = 0;
    // The length is tested first, so an empty text is never indexed.
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || std::from_chars(&text[1], end, digits, 16).ptr != end) {
        return std::nullopt;
    }
    // "#ff000080" gives red with an alpha of 128 / 255.
    return hasAlpha ? Color::Hex(digits >> 8, static_cast<float>(digits & 0xFFU) / 255) : Color::Hex(digits);
}

}  // namespace corvel
