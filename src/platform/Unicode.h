#pragma once

#include <string>
#include <string_view>

namespace corvel {

/// Each byte that is not valid UTF-8 becomes U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view letters);
std::string ToUtf8(char32_t letter);

int CodePointCount(std::string_view text);

/// Case changes letter for letter, so a word keeps its length: "ß" stays as it is.
char32_t ToUpper(char32_t letter);
char32_t ToLower(char32_t letter);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool IsLetter(char32_t letter);
bool IsWhiteSpace(char32_t letter);

}  // namespace corvel
