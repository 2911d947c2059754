#pragma once

#include "engine/layout/Alignment.h"
#include "engine/text/Font.h"

namespace corvel {

enum class HorizontalOverflow { Wrap, Overflow };

/// `Truncate` leaves out the lines that do not fit, but never the first.
enum class VerticalOverflow { Truncate, Overflow };

/// Everything but the words and the rectangle that decides where letters go. Sizes are in canvas units.
struct TextStyle {
    /// Without a font, nothing is shown.
    FontPtr font;
    int fontSize = 40;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    /// Whether the tags that `ParseRichText` knows are obeyed.
    bool richText = true;
    Alignment alignment = Alignment::MiddleCenter;
    /// Aligns each line sideways by its ink instead of its advances.
    bool alignByGeometry = false;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    /// Wraps into lines of about the same length, so that no word is left alone on the last.
    bool balanced = false;
    /// Shows the largest size from `minSize` to `maxSize` that fits without breaking a word, in place of `fontSize`.
    bool bestFit = false;
    int minSize = 32;
    int maxSize = 40;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace corvel
