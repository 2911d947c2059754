/*
 * Maps language codes and names to `LanguageId` and back through one fixed list. Text goes through
 * `Recognise`, which searches the list, and numbers go through `Describe`, which indexes it. The
 * public functions are thin wrappers that choose what to return when nothing matches.
 */
#include "core/localization/LanguageId.h"

#include <algorithm>
#include <optional>

namespace corvel {
namespace {

struct Language {
    std::string name;
    std::vector<std::string> codes;
};

/// In the order of `LanguageId`.
const std::vector<Language>& Languages() {
    // A row's position is its number in `LanguageId`, so inserting or moving a row shifts the
    // meaning of those after it. `Unknown` must stay last, because `Describe` falls back to the
    // last row. The first code in a row is what `PrimaryCode` returns: "JA" for Japanese, although
    // "JP" is recognised too.
    static const std::vector<Language> languages = {
        {"Afrikaans", {"AF", "AFR"}},
        {"Arabic", {"AR", "ARA"}},
        {"Basque", {"EU", "BAQ", "BAS", "EUS"}},
        {"Belarusian", {"BE", "BEL"}},
        {"Bulgarian", {"BG", "BUL"}},
        {"Catalan", {"CA", "CAT"}},
        {"Chinese", {"ZH", "CHI", "ZHO"}},
        {"Czech", {"CS", "CZE", "CZ", "CES"}},
        {"Danish", {"DA", "DAN"}},
        {"Dutch", {"NL", "DUT", "NLD"}},
        {"English", {"EN", "ENG"}},
        {"Estonian", {"ET", "EST"}},
        {"Faroese", {"FO", "FAO"}},
        {"Finnish", {"FI", "FIN"}},
        {"French", {"FR", "FRE", "FRA"}},
        {"German", {"DE", "DEU", "GER"}},
        {"Greek", {"EL", "GRC", "GRE", "GRK", "ELL"}},
        {"Hebrew", {"HE", "HEB"}},
        {"Hungarian", {"HU", "HUN"}},
        {"Icelandic", {"IS", "ICE", "ISL"}},
        {"Indonesian", {"ID", "IND"}},
        {"Italian", {"IT", "ITA"}},
        {"Japanese", {"JA", "JP", "JPN"}},
        {"Korean", {"KO", "KOR"}},
        {"Latvian", {"LV", "LAV"}},
        {"Lithuanian", {"LT", "LIT"}},
        {"Norwegian", {"NO", "NOR"}},
        {"Polish", {"PL", "POL"}},
        {"Portuguese", {"PT", "POR"}},
        {"Romanian", {"RO", "RON", "RUM"}},
        {"Russian", {"RU", "RUS"}},
        {"SerboCroatian", {"SH", "HBS", "SRP", "SCC"}},
        {"Slovak", {"SK", "SLK", "SLO"}},
        {"Slovenian", {"SL", "SLV"}},
        {"Spanish", {"ES", "SPA"}},
        {"Swedish", {"SV", "SWE"}},
        {"Thai", {"TH", "THA"}},
        {"Turkish", {"TR", "TUR"}},
        {"Ukrainian", {"UK", "UKR"}},
        {"Vietnamese", {"VI", "VIE"}},
        {"ChineseSimplified", {"ZH-S", "ZH-HANS"}},
        {"ChineseTraditional", {"ZH-T", "ZH-HANT"}},
        {"Unknown", {"UNK"}},
    };
    return languages;
}

const Language& Describe(LanguageId language) {
    const auto index = static_cast<size_t>(language);
    // A number beyond the list, such as 99, gets the `Unknown` row. A negative one turns into a
    // huge `size_t` and ends there too.
    return index < Languages().size() ? Languages()[index] : Languages().back();
}

std::optional<LanguageId> Recognise(std::string_view text) {
    // A misspelling that tables are allowed to use.
    if (text == "Hugarian") return LanguageId::Hungarian;
    // The match is exact and case-sensitive, so "en" finds nothing while "EN" does. A code listed
    // in two rows would go to the earlier one.
    const auto found = std::ranges::find_if(Languages(), [text](const Language& language) {
        return language.name == text || std::ranges::count(language.codes, text) > 0;
    });
    if (found == Languages().end()) return std::nullopt;
    // The distance from the first row is the enumeration's number: "ES" is found at index 34,
    // which is `Spanish`.
    return static_cast<LanguageId>(found - Languages().begin());
}

}  // namespace

LanguageId StringToLanguage(std::string_view text) {
    return Recognise(text).value_or(LanguageId::Unknown);
}

const std::string& LanguageToString(LanguageId language) {
    return Describe(language).name;
}

const std::vector<std::string>& LanguageShortCodes(LanguageId language) {
    return Describe(language).codes;
}

const std::vector<std::string>& LanguageShortCodes(std::string_view codeOrName) {
    return LanguageShortCodes(StringToLanguage(codeOrName));
}

const std::string& PrimaryCode(LanguageId language) {
    return LanguageShortCodes(language).front();
}

bool AreTheseSameLanguageStrings(std::string_view first, std::string_view second) {
    const auto language = Recognise(first);
    // The leading test keeps two unrecognised texts from counting as equal, since both would give
    // an empty result. "EN" and "English" match, and so do "UNK" and "Unknown".
    return language && language == Recognise(second);
}

}  // namespace corvel
