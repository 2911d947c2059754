/*
 * Checks how text is broken into lines, sized, placed and drawn, using a real font, mostly at size
 * 100. Widths are measured with that font, so a case can ask for a box as wide as certain words.
 * Heights rest on a line taking 1.2 times the font size, which is 120 here. Tests change the text,
 * style or node size and read the new result back through the layout.
 */
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/LinearLayout.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "platform/Unicode.h"
#include "tests/support/EngineTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
protected:
    Text& AddText(std::string content, Vec2 size) {
        return root.AddChild("Text").SetSize(size).Add<Text>(std::move(content), TextStyle{font, 100});
    }

    float WidthOf(std::string content) const { return Typesetter(content, {font, 100}).PreferredWidth(); }

    // Cuts the text into lines from the last to the first: each runs from its first letter to the
    // end of what is left. The text is first shortened to the letters laid out, since truncated
    // lines have none.
    static std::vector<std::string> Lines(const Text& text) {
        std::u32string rest = ToCodePoints(text.ShownText()).substr(0, text.GetLayout().letters.size());
        std::vector<std::string> lines;
        for (auto line = text.GetLayout().lines.rbegin(); line != text.GetLayout().lines.rend(); ++line) {
            lines.insert(lines.begin(), ToUtf8(rest.substr(line->firstLetter)));
            rest.resize(line->firstLetter);
        }
        return lines;
    }

    FontPtr font = Font::Load("Nunito-Black");
    Node& root = Scenes::AddNode("Root");
};

TEST_F(TextTest, BreaksLinesBetweenWordsAndOnlyThenInsideThem) {
    struct Case {
        std::string content;
        std::string widest;
        std::vector<std::string> lines;
        bool overflows = false;
    };
    for (const Case& c : std::vector<Case>{
             {"один два три", "один два", {"один два ", "три"}},
             {"a\n\nb", "abc", {"a\n", "\n", "b"}},
             {"arc-en-ciel", "arc-en-c", {"arc-en-", "ciel"}},
             {"Oh bravo\u00A0!", "Oh bravo", {"Oh ", "bravo\u00A0!"}},
             {"жжжжж", "жж", {"жж", "жж", "ж"}, true},
             {"ab", "", {"a", "b"}, true},
         }) {
        // A space may hang over the end of a line, so the first case fits a box measured without
        // it. A break may follow a hyphen but not a no-break space. Words wider than the box are
        // split, with at least one letter to a line even at width 0, and that counts as overflow.
        const Text& text = AddText(c.content, {WidthOf(c.widest), 1000});
        EXPECT_EQ(Lines(text), c.lines);
        EXPECT_EQ(text.Overflows(), c.overflows) << c.content;
    }
}

TEST_F(TextTest, BestFitShrinksRatherThanBreakAWord) {
    // At 0.705 of its width at size 100, the long word fits at 70 but not at 71.
    Text& text = AddText("Die Einstellungen", {WidthOf("Einstellungen") * 0.705F, 1000});
    text.ShrinkToFit(32);
    EXPECT_EQ(text.GetLayout().fontSize, 70);
    EXPECT_THAT(Lines(text), ElementsAre("Die ", "Einstellungen"));
    EXPECT_FALSE(text.Overflows());

    // The text now fits on one line, so the height decides: 60 / 1.2 = 50. The height of 20 below
    // would call for about 16, so the limit of 32 holds and the text overflows.
    text.GetNode().SetSize({5000, 60});
    EXPECT_EQ(text.GetLayout().fontSize, 50);

    text.GetNode().SetSize({5000, 20});
    EXPECT_EQ(text.GetLayout().fontSize, 32);
    EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, BalancingEvensTheLinesWithoutAddingOneOrBreakingAWord) {
    // Filling each line in turn would leave "ten" alone on the second. In "wondered at" a narrower
    // line would split the long word, so that text stays uneven.
    Text& text = AddText("one two six ten", {WidthOf("one two six"), 1000});
    text.SetStyle({.font = font, .fontSize = 100, .balanced = true});
    EXPECT_THAT(Lines(text), ElementsAre("one two ", "six ten"));

    text.SetText("wondered at");
    EXPECT_THAT(Lines(text), ElementsAre("wondered ", "at"));
}

TEST_F(TextTest, TruncatingKeepsTheLinesThatFit) {
    // Two lines take 240 of the 250 and a third would need 360. Lines left out still count as
    // overflow.
    Text& text = AddText("a\nb\nc", {500, 250});
    text.SetStyle({.font = font, .fontSize = 100, .verticalOverflow = VerticalOverflow::Truncate});
    EXPECT_THAT(Lines(text), ElementsAre("a\n", "b\n"));
    EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, PlacesKernedLettersByAlignment) {
    Text& text = AddText("AV \nV", {1000, 600});
    // Positions are measured from the centre, so the right edge is 500 and the bottom -300. Two
    // lines of 120 then have their tops at -60 and -180. The first V ends at the edge because the
    // space after it is not counted.
    text.SetAlignment(Alignment::LowerRight);
    const std::vector<TextLayout::Letter>& letters = text.GetLayout().letters;

    EXPECT_LT(letters[0].width, font->Advance(U'A', 100) - 1);
    EXPECT_NEAR(letters[1].cursor.x + letters[1].width, 500, 0.01);
    EXPECT_NEAR(letters[4].cursor.x, 500 - font->Advance(U'V', 100), 0.01);
    EXPECT_NEAR(letters[0].cursor.y, -60, 0.01);
    EXPECT_NEAR(letters[4].cursor.y, -180, 0.01);
}

TEST_F(TextTest, ObeysKnownTagsAndShowsAllElse) {
    // A tag that is unknown, has no opening or holds an unreadable value stays in the text. The
    // closing tags give c its size of 100 back and leave it without a colour of its own.
    Text& text = AddText("<color=#ff0000>я<size=50><b>b</b></size></color>c <KEY> 1<2 </i><size=x>", {9000, 200});
    EXPECT_EQ(text.ShownText(), "яbc <KEY> 1<2 </i><size=x>");
    const std::vector<TextLayout::Glyph>& glyphs = text.GetLayout().glyphs;
    EXPECT_EQ(glyphs[1].color, Color::Hex(0xFF0000));
    EXPECT_EQ(glyphs[1].size, 50);
    EXPECT_EQ(glyphs[1].style, FontStyle::Bold);
    EXPECT_EQ(glyphs[2].color, std::nullopt);
    EXPECT_EQ(glyphs[2].size, 100);

    text.SetRichText(false);
    EXPECT_EQ(text.ShownText(), text.GetText());
}

TEST_F(TextTest, KnowsWhichLettersItsFontLacks) {
    EXPECT_FALSE(AddText("Größe\nЁж, ação…", {900, 900}).LacksGlyph());
    EXPECT_TRUE(AddText("a語", {900, 900}).LacksGlyph());
    EXPECT_EQ(font->Advance(U'語', 100), 0);
    EXPECT_EQ(Font::Load("Nothing"), nullptr);
    EXPECT_THROW(Font("Broken", "no font"), std::runtime_error);
}

TEST_F(TextTest, GrowsItsColumnAndAnnouncesEachRebuildOnce) {
    root.SetSize({WidthOf("one two"), 10}).Add<VerticalLayout>();
    root.Add<ContentSizeFitter>(SizeFit::Unconstrained, SizeFit::Preferred);
    Text& text = AddText("one", {1, 1});
    std::vector<std::string> announced;
    text.OnRebuilt.AddUnowned([&](const std::string& shown) { announced.push_back(shown); });
    RunFrames(2);
    EXPECT_FLOAT_EQ(root.Size().y, 120);

    text.SetText("unseen");
    // The text before this one is replaced before a frame can rebuild it, so it is not announced.
    text.SetText("one two one");
    RunFrames(2);
    EXPECT_FLOAT_EQ(root.Size().y, 240);
    EXPECT_THAT(announced, ElementsAre("one", "one two one"));
}

TEST_F(TextTest, GlyphPicturesHoldAllTheirInkInsideAClearBorder) {
    for (const FontStyle style : {FontStyle::Normal, FontStyle::BoldAndItalic}) {
        for (const ShapedGlyph& glyph : font->Shape(U"ЙjÇ_", style)) {
            const Bitmap picture = font->Rasterise({glyph.id, style, 37.25F, 2.5F, 0.75F});
            const glm::ivec2 size = picture.Size();
            const auto ink = [](const Bitmap& b) { return std::ranges::count_if(b.Pixels(), &Pixel::a); };
            EXPECT_GT(ink(picture), size.x * size.y / 4);
            // Any alpha above 0 counts as ink, so equal counts after cutting one pixel off each
            // side prove that the border is empty.
            EXPECT_EQ(ink(picture), ink(picture.Cropped({1, 1}, size - 2)));
        }
    }
}

TEST_F(TextTest, LetterPictureIsCentred) {
    const Bitmap picture = font->RasteriseLetter(U'I', 100, {100, 100});
    EXPECT_EQ(picture.At(50, 50).a, 255);
    // A picture of 100 pixels has no single middle one: 49 and 50 share it, so i is paired with 99
    // - i.
    for (int i = 0; i < 50; ++i) {
        EXPECT_NEAR(picture.At(i, 50).a, picture.At(99 - i, 50).a, 16) << i;
        EXPECT_NEAR(picture.At(50, i).a, picture.At(50, 99 - i).a, 16) << i;
    }
}

}  // namespace
}  // namespace corvel
