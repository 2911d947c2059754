#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace corvel {

/// One text in one style, shaped once and then broken into lines for any rectangle. Lines end at a line feed, after
/// spaces and after a hyphen; only a word that is too long for a line of its own is broken.
class Typesetter {
public:
    Typesetter(std::string_view text, TextStyle style);

    /// The width at which no line wraps or shrinks.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    TextLayout Arrange(const Rect& rect) const;

    /// The text without its tags.
    const std::u32string& Letters() const { return rich.letters; }
    bool LacksGlyph() const;

private:
    /// The letters from `begin` up to `end`. Lengths are in ems.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        /// Without the spaces at its end.
        float width = 0;
        /// The scale of its largest letter.
        float scale = 1;
        bool endsInsideWord = false;
    };

    void ShapeRun(size_t begin, size_t end);
    /// A letter's size as a share of the font size.
    float ScaleOf(size_t letter) const;
    FontStyle StyleOf(size_t letter) const { return style.fontStyle | rich.looks[letter].style; }
    int LargestSize() const;

    bool MayBreakBefore(size_t letter) const;
    Line MakeLine(size_t begin, size_t end) const;
    Line NextLine(size_t begin, float room) const;
    std::vector<Line> BreakLines(float room) const;
    /// As many lines, broken in the least room that holds them.
    std::vector<Line> Balance(std::vector<Line> lines) const;

    float HeightOf(const std::vector<Line>& lines) const;
    bool Fits(const std::vector<Line>& lines, Vec2 room) const;
    int ChooseSize(Vec2 room) const;
    void SetLine(const Line& line, const Rect& rect, float top, TextLayout& layout) const;
    /// Where the ink of these glyphs starts and ends, in ems from the first pen.
    std::pair<float, float> InkSpan(std::span<const ShapedGlyph> run) const;

    TextStyle style;
    RichText rich;
    /// In the order of their letters; scaled, like the advances, to ems of the font size.
    std::vector<ShapedGlyph> glyphs;
    /// One for each letter.
    std::vector<float> advances;
};

}  // namespace corvel
