/*
 * Resolves the text through `Localization` at each read instead of storing a translation, so it
 * follows a change of language.
 */
#include "core/localization/LocalizableString.h"

#include <utility>

#include "core/localization/Localization.h"
#include "engine/json/Members.h"
#include "platform/Strings.h"

namespace corvel {

LocalizableString::LocalizableString(std::string value, bool translatable)
    : value(std::move(value)), translatable(translatable) {}

// The test reads the member `value`, as the parameter has already been moved from. This needs
// `value` to be declared before `translatable`.
LocalizableString::LocalizableString(std::string text)
    : value(std::move(text)), translatable(Contains(value, "<") && Contains(value, ">")) {}

std::string LocalizableString::GetString() const {
    return translatable ? Localization::TranslateNoError(value) : value;
}

void LocalizableString::Describe(Members& m) {
    m("value", value);
    m("translatable", translatable);
}

}  // namespace corvel
