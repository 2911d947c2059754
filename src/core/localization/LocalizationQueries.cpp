// What Localization can tell about its tables and fonts.

#include <algorithm>

#include "core/localization/Localization.h"
#include "core/localization/LocalizationPrefs.h"
#include "platform/Unicode.h"

namespace corvel {
namespace {

std::vector<std::string> PrimaryCodes(const std::vector<LanguageId>& languages) {
    std::vector<std::string> codes(languages.size());
    // `transform` overwrites elements and adds none, so `codes` must already have its full size.
    std::ranges::transform(languages, codes.begin(), PrimaryCode);
    return codes;
}

}  // namespace

bool Localization::IsLanguagePresent(LanguageId language) {
    const TranslationTable* table = GetDictionary();
    // Only the first row is asked, so the answer holds for the other keys as far as their rows
    // have the same languages. The count comes first because an empty table has no first row.
    return table && table->Count() > 0 && table->begin()->second.ContainsKey(language);
}

bool Localization::IsLanguagePresent(std::string_view codeOrName) {
    return IsLanguagePresent(StringToLanguage(codeOrName));
}

std::vector<std::string> Localization::GetAllLanguages() {
    return PrimaryCodes(GetAllSystemLanguages());
}

std::vector<LanguageId> Localization::GetAllSystemLanguages() {
    const std::optional<Translations>& loaded = Local().translations;
    // Does not wait for the load: until the tables are there, the list is empty.
    return loaded ? loaded->languages : std::vector<LanguageId>();
}

const TranslationTable* Localization::GetDictionary() {
    const std::optional<Translations>& loaded = Local().translations;
    // Points into the instance's own table, so the pointer must not outlive it.
    return loaded ? &loaded->table : nullptr;
}

std::vector<std::string> Localization::GetAllKeys() {
    const TranslationTable* table = GetDictionary();
    return table ? table->Keys() : std::vector<std::string>();
}

std::vector<std::string> Localization::GetAllKeysAs(std::string_view prefix, bool ignoreCase) {
    std::vector<std::string> keys = GetAllKeys();
    // With `ignoreCase`, the prefix "<menu" keeps "<MENU_PLAY>"; without it, that key is dropped.
    // An empty prefix keeps every key.
    std::erase_if(keys, [&](const std::string& key) {
        return ignoreCase ? !ToUpper(key).starts_with(ToUpper(prefix)) : !key.starts_with(prefix);
    });
    return keys;
}

std::optional<std::array<std::vector<std::string>, 2>> Localization::GetRawKeyValue(const std::string& key) {
    const TranslationRow* row = FindRow(key);
    if (!row) return std::nullopt;
    // Codes and texts come from the same row, so those at the same index belong together.
    return std::array{PrimaryCodes(row->Keys()), row->Values()};
}

LanguageId Localization::CompareToAllLanguages(const std::string& key, std::string_view text) {
    if (const TranslationRow* row = FindRow(key)) {
        for (const auto& [language, stored] : *row) {
            // Where two languages share a text, such as "OK", the earlier column wins. `Unknown`
            // can mean an unknown key as well as a text that matches nowhere.
            if (ToUpper(stored) == ToUpper(text)) return language;
        }
    }
    return LanguageId::Unknown;
}

FontPtr Localization::Get_Font(LanguageId language, std::string_view formatAlias) {
    // Goes through `Prefs`, so unlike the table queries it waits for a load that is still running.
    return Prefs().FontFor(language, formatAlias);
}

FontPtr Localization::Get_Font(std::string_view codeOrName, std::string_view formatAlias) {
    const LanguageId language = StringToLanguage(codeOrName);
    // A language outside the tables gets the default font, even if the format has an entry for it.
    // The overload that takes a `LanguageId` makes no such check.
    const bool isListed = std::ranges::count(GetAllSystemLanguages(), language) > 0;
    return isListed ? Get_Font(language, formatAlias) : Get_Font_Default();
}

FontPtr Localization::Get_Font_Auto(std::string_view formatAlias) {
    return Get_Font(Prefs().selectedLanguage, formatAlias);
}

FontPtr Localization::Get_Font_Default() {
    return Prefs().DefaultFont.Get();
}

bool Localization::HasSpecialFont(LanguageId language, std::string_view formatAlias) {
    const fontformatWrapper* format = Prefs().FindFormat(formatAlias);
    // Only the language's own entry counts: one that is served by the entry for `Unknown` gives
    // false.
    return format && format->fonts.ContainsKey(language);
}

bool Localization::FontFormatExists(std::string_view formatAlias) {
    return Prefs().FindFormat(formatAlias) != nullptr;
}

std::optional<std::vector<std::string>> Localization::GetAllFormatAliases() {
    const auto& formats = Prefs().FontFormats;
    // No value means that the settings have no list of formats; an empty vector means that the
    // list has no entries.
    if (!formats) return std::nullopt;
    std::vector<std::string> aliases;
    for (const fontformatWrapper& format : *formats) aliases.push_back(format.formatAlias);
    return aliases;
}

std::string Localization::DefaultFormat() {
    const auto& formats = Prefs().FontFormats;
    return formats && !formats->empty() ? formats->front().formatAlias : "";
}

const TranslationRow* Localization::FindRow(const std::string& key) {
    const TranslationTable* table = GetDictionary();
    return table ? table->Find(key) : nullptr;
}

}  // namespace corvel
