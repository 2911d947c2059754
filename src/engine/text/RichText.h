#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/text/Font.h"

namespace corvel {

/// What the tags around a letter say. None leaves it to the text's own style.
struct LetterLook {
    FontStyle style = FontStyle::Normal;
    std::optional<Color> color;
    std::optional<int> size;
};

/// A text without its tags, and the look of each letter.
struct RichText {
    std::u32string letters;
    std::vector<LetterLook> looks;
};

/// Obeys `<b>`, `<i>`, `<size=48>` and `<color=#rrggbb>` or `<color=#rrggbbaa>`, each up to its closing tag or the end.
/// Anything else in angle brackets, such as a translation key, is ordinary text.
RichText ParseRichText(std::string_view text);

RichText PlainText(std::string_view text);

}  // namespace corvel
