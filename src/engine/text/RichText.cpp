/*
 * Turns text with b, i, color and size tags into letters with one look apiece. ParseRichText keeps
 * a stack of open tags whose top holds the combined look for the text that follows. What Obey
 * refuses stays in the text as it was written.
 */
#include "engine/text/RichText.h"

#include <algorithm>

#include "engine/base/ColorText.h"
#include "platform/Strings.h"
#include "platform/Unicode.h"

namespace corvel {
namespace {

constexpr int largestSize = 1000;

// The name points into the parsed text, which must outlive the stack.
struct OpenTag {
    std::string_view name;
    LetterLook look;
};

/// The look inside the tag; none if it is no tag.
std::optional<LetterLook> LookInside(LetterLook look, std::string_view name, std::string_view value) {
    if ((name == "b" || name == "i") && value.empty()) {
        look.style = look.style | (name == "b" ? FontStyle::Bold : FontStyle::Italic);
        return look;
    }
    if (name == "color") {
        look.color = ParseColor(value);
        if (look.color) return look;
    }
    if (name == "size") {
        look.size = ParseInt(value);
        if (look.size > 0 && look.size <= largestSize) return look;
    }
    return std::nullopt;
}

/// Opens or closes the tag whose content this is, and answers whether there is such a tag.
bool Obey(std::string_view tag, std::vector<OpenTag>& open) {
    if (tag.starts_with('/')) {
        // The first entry is the base look and is not closed. Tags close from the inside out: in
        // <b><i>x</b> the closing tag is shown as text.
        if (open.size() < 2 || tag.substr(1) != open.back().name) return false;
        open.pop_back();
        return true;
    }
    const std::string_view name = tag.substr(0, tag.find('='));
    // For size=20 the value starts at 5; for b, which has no equals sign, the minimum keeps the
    // start at the end of the tag.
    const auto look = LookInside(open.back().look, name, tag.substr(std::min(name.size() + 1, tag.size())));
    if (look) open.push_back({name, *look});
    return look.has_value();
}

void Append(RichText& rich, std::string_view text, const LetterLook& look) {
    rich.letters += ToCodePoints(text);
    // Gives the look to the new letters and leaves the earlier ones as they are.
    rich.looks.resize(rich.letters.size(), look);
}

}  // namespace

RichText ParseRichText(std::string_view text) {
    RichText rich;
    std::vector<OpenTag> open(1);
    while (!text.empty()) {
        const size_t tagEnd = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos && Obey(text.substr(1, tagEnd - 1), open)) {
            text.remove_prefix(tagEnd + 1);
        } else {
            // The search starts at 1, so a refused bracket is taken as text and the loop moves on:
            // <x<b> yields <x and then the tag.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            Append(rich, plain, open.back().look);
            text.remove_prefix(plain.size());
        }
    }
    return rich;
}

RichText PlainText(std::string_view text) {
    RichText rich;
    Append(rich, text, {});
    return rich;
}

}  // namespace corvel
