/*
 * Shapes a text once, in ems of the font size, and then fits it to rectangles without asking the
 * font to shape again. The constructor fills the glyphs and the advance of each letter. ChooseSize
 * divides a rectangle by a size to get the room in ems, BreakLines fills that room, and Fits
 * judges the outcome. Arrange runs these steps, then balances or truncates the lines and has
 * SetLine scale them to canvas units.
 */
#include "engine/text/Typesetter.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <span>
#include <utility>

#include "platform/Unicode.h"

namespace corvel {
namespace {

constexpr float endless = std::numeric_limits<float>::infinity();
/// In ems. A rectangle that was sized to its text must hold it in spite of rounding.
constexpr float slack = 0.002F;

/// The no-break spaces are not among these.
bool IsBlank(char32_t letter) {
    return letter == U' ' || letter == U'\n' || letter == U'\t' || letter == U'\r' || letter == U'\u200B';
}

bool IsControl(char32_t letter) {
    return letter < U' ';
}

}  // namespace

Typesetter::Typesetter(std::string_view text, TextStyle textStyle)
    : style(std::move(textStyle)), rich(style.richText ? ParseRichText(text) : PlainText(text)) {
    // Sized even without a font, so that lines can still be broken, with letters of no width.
    advances.resize(rich.letters.size());
    if (!style.font) return;
    // A run ends where style or scale changes; a change of colour alone does not split it. The
    // loop goes one past the last letter to close the last run: in "ab" followed by a bold "c",
    // end = 2 shapes letters 0 to 2 and end = 3 shapes 2 to 3. An empty text has no runs.
    for (size_t begin = 0, end = 1; end <= rich.letters.size(); ++end) {
        if (end < rich.letters.size() && StyleOf(end) == StyleOf(begin) && ScaleOf(end) == ScaleOf(begin)) continue;
        ShapeRun(std::exchange(begin, end), end);
    }
}

float Typesetter::PreferredWidth() const {
    float widest = 0;
    for (const Line& line : BreakLines(endless)) widest = std::max(widest, line.width);
    return widest * static_cast<float>(LargestSize());
}

float Typesetter::PreferredHeight(float width) const {
    // With endless height only the width can make best fit shrink the text.
    const auto size = static_cast<float>(ChooseSize({width, endless}));
    return HeightOf(BreakLines(width / size)) * size;
}

TextLayout Typesetter::Arrange(const Rect& rect) const {
    TextLayout layout{.fontSize = ChooseSize(rect.Size())};
    if (!style.font) return layout;

    const auto size = static_cast<float>(layout.fontSize);
    const Vec2 room = rect.Size() / size;
    std::vector<Line> lines = BreakLines(room.x);
    // Judged before lines are balanced or dropped, so a text that Truncate cuts short still counts
    // as overflowing.
    layout.overflows = !rich.letters.empty() && !Fits(lines, room);
    if (style.balanced) lines = Balance(std::move(lines));
    if (style.verticalOverflow == VerticalOverflow::Truncate) {
        while (lines.size() > 1 && HeightOf(lines) > room.y + slack) lines.pop_back();
    }

    // The y axis points up. The share of the spare height goes above the text; if the text is too
    // tall the spare height is negative, and the same share sticks out at the top.
    float top = rect.max.y - (room.y - HeightOf(lines)) * size * LeadingShare(style.alignment, Axis::Vertical);
    for (const Line& line : lines) {
        SetLine(line, rect, top, layout);
        top -= layout.lines.back().height * style.lineSpacing;
    }
    return layout;
}

bool Typesetter::LacksGlyph() const {
    if (!style.font) return !rich.letters.empty();
    // Fonts keep glyph 0 for letters they have no picture of.
    return std::ranges::count(glyphs, 0U, &ShapedGlyph::id) > 0;
}

void Typesetter::ShapeRun(size_t begin, size_t end) {
    const std::u32string_view run = std::u32string_view(rich.letters).substr(begin, end - begin);
    for (ShapedGlyph glyph : style.font->Shape(run, StyleOf(begin))) {
        // The font counts letters from the start of the run, the rest of the class from the start
        // of the text.
        glyph.letter += begin;
        // Line feeds and tabs get neither glyph nor advance, so they take no width and cannot
        // count as lacking a picture.
        if (IsControl(rich.letters[glyph.letter])) continue;
        glyph.advance *= ScaleOf(begin);
        glyph.offset *= ScaleOf(begin);
        // A letter may have several glyphs, whose advances add up; one without a glyph of its own
        // keeps 0.
        advances[glyph.letter] += glyph.advance;
        glyphs.push_back(glyph);
    }
}

float Typesetter::ScaleOf(size_t letter) const {
    const std::optional<int> size = rich.looks[letter].size;
    // Relative to the largest size, so tagged letters shrink along with the rest: size 60 in a
    // text of 40 gives 1.5, which is 48 when best fit shows 32.
    return size ? static_cast<float>(*size) / static_cast<float>(LargestSize()) : 1;
}

int Typesetter::LargestSize() const {
    // At least 1, as sizes are divided by.
    return std::max(style.bestFit ? style.maxSize : style.fontSize, 1);
}

bool Typesetter::MayBreakBefore(size_t letter) const {
    const std::u32string& letters = rich.letters;
    if (letter == 0 || IsBlank(letters[letter])) return false;
    // The hyphen must follow a letter: "well-known" may break before "known", but the minus in
    // "-5" stays with its number.
    const bool afterHyphen = letter > 1 && letters[letter - 1] == U'-' && IsLetter(letters[letter - 2]);
    return afterHyphen || IsBlank(letters[letter - 1]);
}

Typesetter::Line Typesetter::MakeLine(size_t begin, size_t end) const {
    // An empty line keeps normal height. Any other starts from 0, so that a line of small letters
    // only can be lower than 1.
    Line line{.begin = begin, .end = end, .scale = begin < end ? 0.0F : 1.0F};
    float pen = 0;
    for (size_t i = begin; i < end; ++i) {
        pen += advances[i];
        if (!IsBlank(rich.letters[i])) line.width = pen;
        line.scale = std::max(line.scale, ScaleOf(i));
    }
    return line;
}

// Takes letters until one goes over the edge, then goes back to the last place to break. With
// advances of 1 and room for 4, "aa bb" overflows at its last letter and is cut before "bb",
// leaving a line of width 2. "aaaaa" has no such place, so it is cut after four letters and marked
// as broken inside a word. The first letter is taken however narrow the room, so each line moves
// forward.
Typesetter::Line Typesetter::NextLine(size_t begin, float room) const {
    size_t lastBreak = begin;
    float pen = 0;
    for (size_t i = begin; i < rich.letters.size(); ++i) {
        // The line feed belongs to the line it ends.
        if (rich.letters[i] == U'\n') return MakeLine(begin, i + 1);
        if (MayBreakBefore(i)) lastBreak = i;
        pen += advances[i];
        // Spaces may hang over the edge, and an accent stays with its letter.
        if (pen <= room + slack || i == begin || IsBlank(rich.letters[i]) || advances[i] == 0) continue;
        Line line = MakeLine(begin, lastBreak > begin ? lastBreak : i);
        line.endsInsideWord = lastBreak == begin;
        return line;
    }
    return MakeLine(begin, rich.letters.size());
}

std::vector<Typesetter::Line> Typesetter::BreakLines(float room) const {
    if (style.horizontalOverflow == HorizontalOverflow::Overflow) room = endless;
    // There is at least one line, even for an empty text, and HeightOf relies on that. A line feed
    // at the very end starts no further line.
    std::vector<Line> lines{NextLine(0, room)};
    while (lines.back().end < rich.letters.size()) lines.push_back(NextLine(lines.back().end, room));
    return lines;
}

std::vector<Typesetter::Line> Typesetter::Balance(std::vector<Line> lines) const {
    while (lines.size() > 1) {
        // NextLine lets a line exceed its room by one slack, so taking off two is what forces the
        // widest line to break differently. The widest line shrinks with each round, which ends
        // the loop.
        const float room = std::ranges::max(lines, {}, &Line::width).width - 2 * slack;
        std::vector<Line> narrower = BreakLines(room);
        // The height counts too, as large letters may land on other lines and make the whole
        // taller. If wrapping is off, the unchanged width fails here.
        if (narrower.size() > lines.size() || !Fits(narrower, {room, HeightOf(lines)})) break;
        lines = std::move(narrower);
    }
    return lines;
}

float Typesetter::HeightOf(const std::vector<Line>& lines) const {
    // Spacing applies to every line but the last: three plain lines at spacing 1.5 are 1.5 + 1.5 +
    // 1 = 4 line heights.
    float height = lines.back().scale;
    for (const Line& line : std::span(lines).first(lines.size() - 1)) height += line.scale * style.lineSpacing;
    return height * Font::lineHeight;
}

bool Typesetter::Fits(const std::vector<Line>& lines, Vec2 room) const {
    const auto isWhole = [room](const Line& line) { return !line.endsInsideWord && line.width <= room.x + slack; };
    return std::ranges::all_of(lines, isWhole) && HeightOf(lines) <= room.y + slack;
}

// A binary search that takes for granted that smaller sizes fit whenever a larger one does. If 37
// is the largest fit between 32 and 40, it tries 40, 36, 38 and 37. When nothing fits, the
// smallest size is returned untested.
int Typesetter::ChooseSize(Vec2 room) const {
    int high = LargestSize();
    int low = style.bestFit ? std::clamp(style.minSize, 1, high) : high;
    // Most texts fit as they are, so the search begins at the top.
    for (int size = high; low < high; size = std::midpoint(high, low)) {
        const Vec2 ems = room / static_cast<float>(size);
        if (Fits(BreakLines(ems.x), ems)) {
            low = size;
        } else {
            high = size - 1;
        }
    }
    return low;
}

void Typesetter::SetLine(const Line& line, const Rect& rect, float top, TextLayout& layout) const {
    const auto size = static_cast<float>(layout.fontSize);
    // The search needs the glyphs in the order of their letters.
    const std::span own(std::ranges::lower_bound(glyphs, line.begin, {}, &ShapedGlyph::letter),
                        std::ranges::lower_bound(glyphs, line.end, {}, &ShapedGlyph::letter));
    const auto [start, end] = style.alignByGeometry ? InkSpan(own) : std::pair(0.0F, line.width);
    const float spare = rect.Width() - (end - start) * size;
    // Taking off start puts the ink, not the first pen, on the aligned edge.
    const float left = rect.min.x + spare * LeadingShare(style.alignment, Axis::Horizontal) - start * size;

    layout.lines.push_back({static_cast<int>(line.begin), top, Font::lineHeight * line.scale * size});
    Vec2 cursor(left, top);
    for (size_t i = line.begin; i < line.end; ++i) {
        layout.letters.push_back({cursor, advances[i] * size});
        cursor.x += advances[i] * size;
    }
    // The ascent of the largest letter sets one baseline for all sizes on the line.
    Vec2 pen(left, top - style.font->Ascent() * line.scale * size);
    for (const ShapedGlyph& glyph : own) {
        layout.glyphs.push_back({glyph.id, pen + glyph.offset * size, ScaleOf(glyph.letter) * size,
                                 StyleOf(glyph.letter), rich.looks[glyph.letter].color});
        pen.x += glyph.advance * size;
    }
}

std::pair<float, float> Typesetter::InkSpan(std::span<const ShapedGlyph> run) const {
    float start = endless;
    float end = 0;
    float pen = 0;
    for (const ShapedGlyph& glyph : run) {
        if (const Rect ink = style.font->InkBounds(glyph.id, StyleOf(glyph.letter)); !ink.IsEmpty()) {
            start = std::min(start, pen + glyph.offset.x + ink.min.x * ScaleOf(glyph.letter));
            end = std::max(end, pen + glyph.offset.x + ink.max.x * ScaleOf(glyph.letter));
        }
        pen += glyph.advance;
    }
    // Without any ink start is still endless, and this turns the span into 0 to 0.
    return {std::min(start, end), end};
}

}  // namespace corvel
