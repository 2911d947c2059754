#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvel {

/// The languages that a device can report. Saves and settings hold these numbers, so they never change.
/// As an argument, `Unknown` stands for the selected language.
enum class LanguageId {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

/// The language with exactly this code or name ("EN", "ENG", "English"), or `Unknown`.
LanguageId StringToLanguage(std::string_view text);

/// The language's name in English, as the enumeration spells it.
const std::string& LanguageToString(LanguageId language);

/// The language's codes, the primary one first. Never empty.
const std::vector<std::string>& LanguageShortCodes(LanguageId language);
const std::vector<std::string>& LanguageShortCodes(std::string_view codeOrName);

/// The code that names the language in tables, settings and event names ("EN").
const std::string& PrimaryCode(LanguageId language);

/// False when either text is no known code or name.
bool AreTheseSameLanguageStrings(std::string_view first, std::string_view second);

}  // namespace corvel
