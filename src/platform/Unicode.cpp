/*
 * Converts between UTF-8 and code points and classifies single letters by utf8proc's tables.
 * Changing the case of a text decodes it, maps each code point and encodes the result. Bad input
 * becomes U+FFFD in both directions instead of an error.
 */
#include "platform/Unicode.h"

#include <array>

#include <utf8proc.h>

namespace corvel {
namespace {

constexpr char32_t replacementCharacter = U'\uFFFD';

utf8proc_int32_t Code(char32_t letter) {
    return static_cast<utf8proc_int32_t>(letter);
}

std::string MapLetters(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string letters = ToCodePoints(text);
    for (char32_t& letter : letters) letter = map(letter);
    return ToUtf8(letters);
}

}  // namespace

std::u32string ToCodePoints(std::string_view text) {
    std::u32string letters;
    letters.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t code = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &code);
        letters += length > 0 ? static_cast<char32_t>(code) : replacementCharacter;
        // After a bad byte, reading resumes at the next one: "a", 0xFF, "b" gives three code
        // points.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return letters;
}

std::string ToUtf8(std::u32string_view letters) {
    std::string text;
    for (const char32_t letter : letters) text += ToUtf8(letter);
    return text;
}

std::string ToUtf8(char32_t letter) {
    // Surrogates and values above U+10FFFF have no UTF-8 form; the rest need at most the four
    // bytes below.
    if (!utf8proc_codepoint_valid(Code(letter))) letter = replacementCharacter;
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto length = utf8proc_encode_char(Code(letter), bytes.data());
    return {bytes.begin(), bytes.begin() + length};
}

int CodePointCount(std::string_view text) {
    // Combining marks count on their own, as does each invalid byte.
    return static_cast<int>(ToCodePoints(text).size());
}

char32_t ToUpper(char32_t letter) {
    return letter == U'ß' ? letter : static_cast<char32_t>(utf8proc_toupper(Code(letter)));
}

char32_t ToLower(char32_t letter) {
    return static_cast<char32_t>(utf8proc_tolower(Code(letter)));
}

std::string ToUpper(std::string_view text) {
    return MapLetters(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return MapLetters(text, ToLower);
}

bool IsLetter(char32_t letter) {
    const utf8proc_category_t category = utf8proc_category(Code(letter));
    // Relies on utf8proc numbering the letter categories, LU to LO, in a row.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsWhiteSpace(char32_t letter) {
    const utf8proc_category_t category = utf8proc_category(Code(letter));
    // Tab to carriage return are control characters by category, so they need a test of their own.
    return (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP) ||
           (letter >= U'\t' && letter <= U'\r');
}

}  // namespace corvel
