/*
 * Checks how language names and codes map to LanguageId, how CSV text becomes a table of
 * translations, and how the tables of two files are merged. The texts are parsed straight from
 * memory, with no engine running.
 */
#include <gmock/gmock.h>

#include "core/localization/LoadCSVLoader.h"
#include "engine/resources/TextFile.h"

namespace corvel {
namespace {

using enum LanguageId;
using testing::ElementsAre;

TEST(LanguageId, KnowsCodesAndNamesExactlyAsTheyAreSpelt) {
    // Unknown is the last value and is included, so its name and codes must lead back to it as
    // well.
    for (int number = 0; number <= static_cast<int>(Unknown); ++number) {
        const auto language = static_cast<LanguageId>(number);
        EXPECT_EQ(StringToLanguage(LanguageToString(language)), language);
        for (const std::string& code : LanguageShortCodes(language)) EXPECT_EQ(StringToLanguage(code), language);
    }
    EXPECT_EQ(StringToLanguage("ZH-HANT"), ChineseTraditional);
    EXPECT_EQ(StringToLanguage("Hugarian"), Hungarian);
    // Case matters: "en" is not the code "EN".
    EXPECT_EQ(StringToLanguage("en"), Unknown);
    EXPECT_EQ(PrimaryCode(static_cast<LanguageId>(-1)), "UNK");
    // Strings are compared by the language they name, so two equal strings that name none are not
    // the same.
    EXPECT_TRUE(AreTheseSameLanguageStrings("UNK", "Unknown"));
    EXPECT_FALSE(AreTheseSameLanguageStrings("xx", "xx"));
}

TEST(TranslationTable, ReadsRows) {
    // A semicolon in a cell becomes a comma, and quotes stay. A column of an unknown language is
    // dropped with its cells. An empty or absent cell takes the value to its left, so "d,,e,"
    // reads d, d, e, e; with nothing to its left it stays empty. A later row replaces an earlier
    // one of the same key. An empty line is skipped, but one holding only a carriage return
    // becomes a row with an empty key.
    const std::vector<std::pair<const char*, TranslationTable>> cases{
        {"KEY,EN,FR\r\nK,one;two,\"b\"\r\n", {{"K", {{English, "one,two"}, {French, "\"b\""}}}}},
        {"KEY,EN,XX,ES\nK,a,b,c", {{"K", {{English, "a"}, {Spanish, "b"}}}}},
        {"KEY,EN,FR\nK,,b\nL,a", {{"K", {{English, ""}, {French, "b"}}}, {"L", {{English, "a"}, {French, "a"}}}}},
        {"KEY,DE,FR,EN,ES\nK,d,,e,", {{"K", {{German, "d"}, {French, "d"}, {English, "e"}, {Spanish, "e"}}}}},
        {"KEY,EN\nK,a\n\nL,b\nK,c", {{"K", {{English, "c"}}}, {"L", {{English, "b"}}}}},
        {"KEY,EN\n\r\n", {{"", {{English, ""}}}}},
        {"KEY, English,UNK\nK,a,b", {}},
        {"", {}},
    };
    for (const auto& [text, table] : cases) {
        EXPECT_EQ(LoadCSVLoader::CalculateDictAndLanguages(text).table, table) << text;
    }
}

TEST(TranslationTable, TheGamesRowWinsWhole) {
    const TextFile base{"KEY,ES,EN\nA,a-es,a-en\nB,b-es,b-en"};
    const TextFile game{"KEY,EN\nB,own"};
    const Translations merged = LoadCSVLoader::ReadTables(&base, &game).value();
    // Row B has no Spanish, because the game's row replaces the base row instead of being mixed
    // with it.
    EXPECT_EQ(merged.table,
              (TranslationTable{{"B", {{English, "own"}}}, {"A", {{Spanish, "a-es"}, {English, "a-en"}}}}));
    EXPECT_THAT(merged.languages, ElementsAre(English, Spanish));
    // Without the second file there is no result, even though the first one is there.
    EXPECT_FALSE(LoadCSVLoader::ReadTables(&base, nullptr));
}

}  // namespace
}  // namespace corvel
