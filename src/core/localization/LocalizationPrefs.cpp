/*
 * Looks up the font for a language and a kind of lettering, and ties the settings' members to
 * their stored names.
 */
#include "core/localization/LocalizationPrefs.h"

#include <algorithm>

namespace corvel {

void fontformatWrapper::Describe(Members& m) {
    m("formatAlias", formatAlias);
    m("fonts", fonts);
}

const fontformatWrapper* LocalizationPrefs::FindFormat(std::string_view alias) const {
    if (!FontFormats) return nullptr;
    const auto found = std::ranges::find(*FontFormats, alias, &fontformatWrapper::formatAlias);
    return found == FontFormats->end() ? nullptr : &*found;
}

FontPtr LocalizationPrefs::FontFor(LanguageId language, std::string_view alias) const {
    const fontformatWrapper* format = FindFormat(alias);
    // `DefaultFont` serves only an unknown alias or a format without fonts.
    if (!format || format->fonts.Count() == 0) return DefaultFont.Get();
    // The first entry that exists wins. If a format has just French and Japanese, and
    // `defaultLanguage` is English, German finds none of the three and gets the format's first
    // entry.
    for (const LanguageId candidate : {language, LanguageId::Unknown, defaultLanguage}) {
        if (const Asset<Font>* font = format->fonts.Find(candidate)) return font->Get();
    }
    return format->fonts.begin()->second.Get();
}

void LocalizationPrefs::Describe(Members& m) {
    m("useSystemDefault", useSystemDefault);
    m("defaultLanguage", defaultLanguage);
    m("DefaultFont", DefaultFont);
    m("FontFormats", FontFormats);
    m("LocalizationCSV", LocalizationCSV);
    m("LocalizationCSV_Child", LocalizationCSV_Child);
    m("selectedLanguage", selectedLanguage);
}

}  // namespace corvel
