#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/RichText.h"

namespace corvel {

/// Where a text's lines and letters went, in the space of its rectangle. Letters are counted without the tags.
struct TextLayout {
    struct Line {
        int firstLetter = 0;
        float top = 0;
        float height = 0;
    };

    struct Letter {
        /// The letter's left edge, at the top of its line.
        Vec2 cursor{0};
        float width = 0;
    };

    struct Glyph {
        uint32_t id = 0;
        /// On the baseline.
        Vec2 pen{0};
        float size = 0;
        FontStyle style = FontStyle::Normal;
        std::optional<Color> color;
    };

    std::vector<Line> lines;
    /// Spaces and line breaks included.
    std::vector<Letter> letters;
    std::vector<Glyph> glyphs;
    /// The size shown, which best fit may have chosen.
    int fontSize = 0;
    /// The text sticks out of its rectangle, was cut short, or had a word broken in two.
    bool overflows = false;
};

}  // namespace corvel
