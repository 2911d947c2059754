/*
 * Pins down how the text, number, Unicode and rounding helpers treat empty, malformed, overflowing
 * and broken input, alongside a few ordinary values.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "platform/Rounding.h"
#include "platform/Strings.h"
#include "platform/Unicode.h"

namespace corvel {
namespace {

using testing::ElementsAre;

TEST(Strings, SplitKeepsEmptyPiecesAndReplaceEnds) {
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    // The replacement contains the searched text, so output already written must not be searched
    // again.
    EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceFirst("#1# #1#", "#1#", "x"), "x #1#");
}

TEST(Strings, NumbersAreReadStrictly) {
    EXPECT_EQ(ParseInt(" +12\t"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
    for (const char* text : {"", " ", "+", "+-1", "12x", "1 2", "1.0", "0x10", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_EQ(ParseDouble("-1.5e2"), -150.0);
    // 1e99 is well-formed but beyond the range of a float, so it is refused instead of becoming
    // infinity.
    for (const char* text : {"nan", "inf", "1,5", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Unicode, WorksByCodePointAndSurvivesBrokenText) {
    EXPECT_EQ(ToUpper("straße niño ёж"), "STRAßE NIÑO ЁЖ");
    EXPECT_EQ(ToLower("ÉTÉ"), "été");
    EXPECT_EQ(CodePointCount("añ€😀"), 4);
    // The last two bytes begin a three-byte sequence that is cut short, and each becomes its own
    // replacement character.
    EXPECT_EQ(ToCodePoints("a\xFFz\xE2\x82"), U"a\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(ToUtf8(char32_t{0x110000}), "\uFFFD");
}

TEST(Rounding, HalvesGoToEvenAndNothingOverflows) {
    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5), RoundToInt(-2.5), RoundToInt(2.51)}),
                ElementsAre(0, 2, 2, -2, 3));
    EXPECT_EQ(FloorToInt(-1e30), std::numeric_limits<int>::min());
    EXPECT_EQ(CeilToInt(std::nan("")), 0);
}

}  // namespace
}  // namespace corvel
