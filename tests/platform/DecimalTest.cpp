/*
 * Checks decimal arithmetic through its text, since the number of decimals kept is part of the
 * result and equality does not see it. What cannot be held has to be refused: parsing gives an
 * empty result, arithmetic throws.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/Decimal.h"

namespace corvel {
namespace {

// Throws on text that is no decimal, so a mistyped literal fails its test instead of passing as
// some other number.
Decimal D(std::string_view text) {
    return Decimal::Parse(text).value();
}

TEST(Decimal, IsExactAndKeepsItsDecimals) {
    // Quotients are rounded to 12 decimals and lose trailing zeros, while parsed text keeps its
    // own. Ties go to the even neighbour: 47.5 and 48.5 both give 48.
    const std::pair<Decimal, const char*> cases[] = {{D("0.1") + D("0.2"), "0.3"},
                                                     {Decimal(2) + D("0.99"), "2.99"},
                                                     {D("1.99") * D("0.5"), "0.995"},
                                                     {D("0.5") - D("0.55"), "-0.05"},
                                                     {D("2.50"), "2.50"},
                                                     {D("1") / D("8"), "0.125"},
                                                     {D("-2") / D("3"), "-0.666666666667"},
                                                     {D("2.49") / D("4.98"), "0.5"},
                                                     {D("47.5").Round(), "48"},
                                                     {D("48.5").Round(), "48"},
                                                     {D("-0.135").Round(2), "-0.14"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
    EXPECT_EQ(D("6").ToString(2), "6.00");
    EXPECT_EQ(D("0.995").ToString(2), "1.00");
    EXPECT_EQ(D("2.50"), D("2.5"));
    EXPECT_LT(D("2.49"), D("2.5"));
}

TEST(Decimal, RefusesWhatItCannotHold) {
    for (const char* text : {"", ".", "1.2.3", "1,5", "1e3", "1.-5", "99999999999999999999"})
        EXPECT_FALSE(Decimal::Parse(text)) << text;
    EXPECT_THROW(D("1") / D("0.00"), std::domain_error);
    EXPECT_THROW(D("9000000000000000000") * D("10"), std::overflow_error);
    // The quotient is about 1.3e30, while a signed 64-bit integer ends near 9.2e18.
    EXPECT_THROW(D("9000000000000000000") / D("0.000000000007"), std::overflow_error);
}

}  // namespace
}  // namespace corvel
