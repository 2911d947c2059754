#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace corvel {

class Members;

/// A text that may be a translation key, and is translated when it is used.
struct LocalizableString {
    std::string value;
    bool translatable = false;

    LocalizableString() = default;
    LocalizableString(std::string value, bool translatable);
    /// Translatable when the text has both angle brackets.
    LocalizableString(std::string text);
    LocalizableString(const char* text) : LocalizableString(std::string(text ? text : "")) {}

    /// The translation, if it is translatable and the tables have it; otherwise `value`.
    std::string GetString() const;
    operator std::string() const { return GetString(); }

    bool operator==(const LocalizableString&) const = default;
    /// Compares `value`, not its translation.
    template <std::convertible_to<std::string_view> Other>
    bool operator==(const Other& text) const {
        return value == text;
    }

    void Describe(Members& m);
};

}  // namespace corvel
