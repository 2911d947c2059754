/*
 * Checks the loaded puzzle tables and texts of one language and returns what is wrong as a list of
 * strings. Each public function builds its own Inspection, walks its tables, names the current row
 * with At and then states its conditions through Require and the helpers built on it, which append
 * to the shared fault list. A row's name stays in the Inspection, so At has to come before that
 * row's conditions. A failed condition does not end the walk, so one row can yield several faults.
 * The puzzle tables come from the global BBDDManager, so the result depends on what it holds at
 * the time of the call.
 */
#include "tests/content/ContentFaults.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>

#include "core/accents/AccentsDictionary.h"
#include "core/image_dictionary/CorvelImageDictionary.h"
#include "core/localization/Localization.h"
#include "engine/resources/TextFile.h"
#include "engine/text/Font.h"
#include "game/puzzle_tables/ReorderDic.h"
#include "game/puzzle_tables/ScriptableBBDD.h"
#include "game/session/LevelSession.h"
#include "platform/Strings.h"
#include "platform/Unicode.h"

namespace corvel {
namespace {

// The most keys a row may ask for: the letters of its word that are not free, plus its random
// ones.
constexpr int mostKeys = 14;
// Counted in code points, not bytes: ÉTÉ passes with three letters although it takes five bytes in
// UTF-8.
constexpr std::size_t shortestWord = 3;

/// Collects the faults of one language, row by row.
class Inspection {
public:
    Faults faults;

    explicit Inspection(LanguageId language) : language(language) {}

    void At(std::string_view table, const auto& id) { row = fmt::format("{} {}", table, id); }

    // Callers build the reason even when the condition holds, so whatever the reason reads must be
    // valid in both cases.
    void Require(bool holds, const std::string& reason) {
        if (!holds) faults.push_back(fmt::format("{}, {}: {}", PrimaryCode(language), row, reason));
    }

    void RequireFirst(const std::string& thing) {
        // An existing entry is left as it is, so a third use is still reported against the first
        // row. Words, wheels and pairs share this one map; the prefixes in the callers keep a
        // wheel from clashing with a plain word.
        const auto [first, isNew] = firstRows.emplace(thing, row);
        Require(isNew, fmt::format("{} is already in {}", thing, first->second));
    }

    /// Letter tiles are drawn from the font too, so a letter that has a glyph has its tiles.
    void RequireGlyphs(std::u32string_view letters) {
        for (const char* format : {"default", "body"}) {
            const FontPtr font = Localization::Get_Font(language, format);
            for (const char32_t letter : letters) {
                // The reason is put together only for a missing glyph, not for each letter tested.
                // A letter that occurs twice in the text is reported twice, and again for the
                // other format if that font lacks it too.
                if (!font->HasGlyph(letter)) Require(false, font->Name() + " has no glyph for " + ToUtf8(letter));
            }
        }
    }

    void RequireWord(const std::string& word) {
        const std::u32string letters = ToCodePoints(word);
        Require(letters.size() >= shortestWord, word + " is too short");
        // An empty word passes this condition, as all_of holds for nothing; the length condition
        // is what reports it.
        Require(std::ranges::all_of(letters, IsLetter), word + " holds something other than letters");
        Require(ToUpper(word) == word, "upper-casing changes " + word);
        // The spelling without accents is looked up as well, so a font that has É but not E is
        // still found out where the accents table turns one into the other.
        RequireGlyphs(letters + ToCodePoints(AccentsDictionary::GetWordWithoutAccents(word)));
    }

private:
    LanguageId language;
    std::string row;
    std::map<std::string, std::string> firstRows;
};

// Gives words made of the same letters the same result, whatever their order or accents: ÉTAT and
// ETAT both become AETT. The sorting is also what std::ranges::includes demands of both its
// ranges.
std::u32string SortedLetters(const std::string& word) {
    std::u32string letters = ToCodePoints(AccentsDictionary::GetWordWithoutAccents(word));
    std::ranges::sort(letters);
    return letters;
}

/// The reader lends English to an empty cell, so gaps show only in the file.
void InspectCells(Inspection& inspection, const std::string& table, const std::string& code) {
    // The outer trim takes off the line break at the end of the file, which could otherwise count
    // as one more row with nothing in it.
    const std::vector<std::string> lines = Split(Trim(Resources::Load<TextFile>(table)->text), '\n');
    const std::vector<std::string> header = Split(Trim(lines[0]), ',');
    // A code that is not in the header gives the header's size, one past the last column, so a row
    // with no more cells than the header is reported as missing.
    const auto column = std::ranges::find(header, code) - header.begin();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = Split(lines[i], ',');
        inspection.At("text", cells[0]);
        // The bound is tested first, because a row may end before this column and must then be
        // reported rather than read.
        inspection.Require(column < std::ssize(cells) && !Trim(cells[column]).empty(), "it is missing");
    }
}

}  // namespace

// Compares the generated order with the parameter table in both directions: each level of the
// order must be listed on the same tile, and the final count shows whether listed levels were left
// out.
Faults OrderFaults(LanguageId language) {
    Inspection inspection(language);
    const auto& listed = BBDDManager::BBDD->LevelParameters_Table->LevelParameters;
    const ReorderDic::Order order = ReorderDic::GenerateLanguage(PrimaryCode(language));
    for (const LevelParameters& level : order) {
        inspection.At("level", level.ID);
        inspection.Require(level.HasPuzzle(), "it has no puzzle");
        // Membership is tested before the lookup, so that at is not asked for an id the table
        // lacks.
        inspection.Require(listed.contains(level.ID) && listed.at(level.ID)->ParentLevel == level.ParentLevel,
                           fmt::format("the parameter table does not have it on tile {}", level.ParentLevel));
        // A level without a puzzle has already been reported and has no word to compare, so
        // WordsToFind[0] is not touched for it.
        if (level.HasPuzzle())
            inspection.RequireFirst(level.IsWordGame ? "the wheel " + level.WordsToFind[0] : level.Word);
    }
    // Levels absent from the order have no row to be named by, so the count stands in for one.
    // With 98 levels ordered and 100 listed, the fault reads "level 98: the order ends here, not
    // at 100".
    inspection.At("level", order.size());
    inspection.Require(order.size() == listed.size(), fmt::format("the order ends here, not at {}", listed.size()));
    return inspection.faults;
}

Faults CorvelTableFaults(LanguageId language) {
    Inspection inspection(language);
    // The alphabet is tested apart from the rows, since a letter of it may occur in none of their
    // words.
    inspection.At("the filler", "alphabet");
    inspection.RequireGlyphs(Localization::Alphabet(language));

    for (const CorvelLevelData& row :
         BBDDManager::BBDD->CorvelLevels_Table.At(PrimaryCode(language))->corvelLevelsList) {
        inspection.At("Corvel row", row.ID);
        inspection.RequireWord(row.Word);
        inspection.RequireFirst(row.Word);
        // Taking the smaller name first gives both orders of a pair the same text, so a row with
        // the two pictures swapped counts as a repeat.
        inspection.RequireFirst("the pair " + std::min(row.Image1, row.Image2) + " and " +
                                std::max(row.Image1, row.Image2));
        inspection.Require(row.Image1 != row.Image2, "both pictures are " + row.Image1);
        for (const std::string& key : {row.Image1, row.Image2}) {
            inspection.Require(CorvelImageDictionary::GetTwoImagesImage(key) != nullptr, "there is no picture " + key);
        }
        const int length = CodePointCount(row.Word);
        // At least one letter must stay hidden: a word of five allows 0 to 4 free letters.
        inspection.Require(row.FreeChars >= 0 && row.FreeChars < length, "FreeChars is outside the word");
        // A word of 8 letters with 2 free and 8 random ones needs 8 - 2 + 8 = 14 keys and just
        // passes; a ninth random letter is a fault.
        inspection.Require(length - row.FreeChars + row.RandomChars <= mostKeys, "the keyboard has too many keys");
    }
    return inspection.faults;
}

Faults WordTableFaults(LanguageId language) {
    Inspection inspection(language);
    const std::string& code = PrimaryCode(language);
    for (const Dic_LevelWords_Tuple& row : BBDDManager::BBDD->LevelWords_Table.At(code)->listWords) {
        inspection.At("word row", row.ID_LEVELPARAMETERS);
        const auto words = ReorderDic::GetWordGameLevelParameters(row.ID_LEVELPARAMETERS, code);
        inspection.Require(words.has_value(), "it has fewer than two words");
        // The fault is already recorded, and the code below needs a first word to take the wheel
        // from.
        if (!words) continue;
        inspection.Require(std::ssize(*words) <= LevelSession::MAX_WORDS, "it has too many words");

        // The first word supplies the wheel's letters. Two rows whose first words are anagrams of
        // each other therefore count as the same wheel.
        const std::u32string wheel = SortedLetters(words->front());
        inspection.RequireFirst("the wheel " + ToUtf8(wheel));
        std::set<std::string> spellings;
        for (const std::string& word : *words) {
            inspection.RequireWord(word);
            // Repeated letters count: the wheel AETT can spell a word with two T but not one with
            // three.
            inspection.Require(std::ranges::includes(wheel, SortedLetters(word)), "the wheel cannot spell " + word);
            // Spellings are compared without accents, so words that differ in accents alone count
            // as the same word.
            inspection.Require(spellings.insert(AccentsDictionary::GetWordWithoutAccents(word)).second,
                               word + " comes twice");
        }
    }
    return inspection.faults;
}

Faults TextFaults(LanguageId language) {
    Inspection inspection(language);
    for (const char* table : {"Localization_Template", "Localization_Child"}) {
        InspectCells(inspection, table, PrimaryCode(language));
    }
    for (const auto& [key, texts] : *Localization::GetDictionary()) {
        inspection.At("text", key);
        // Where the language has no text of its own, this tests the English one that would be
        // shown in its place.
        inspection.RequireGlyphs(ToCodePoints(texts.ValueOr(language)));
        const std::string english = texts.ValueOr(LanguageId::English);
        for (const char* slot : {"#1#", "#2#", "#3#"}) {
            // Only the presence of a slot is compared, not how often it occurs. For English itself
            // the two sides are the same text, so nothing can differ.
            inspection.Require(Contains(texts.ValueOr(language), slot) == Contains(english, slot),
                               fmt::format("it differs from the English text in {}", slot));
        }
    }
    for (const BBDDQuest& quest : BBDDManager::BBDD->Quests_Table->Quests_list) {
        inspection.At("quest", quest.ID);
        // Gathers the quest's own two keys and two more for each goal. Neither the quests nor the
        // key lookup depends on the language, so a missing key turns up again under each language
        // inspected.
        std::vector keys{quest.Quest_Title_Key, quest.Quest_Desc_Key};
        for (const auto& goal : quest.Conditions)
            keys.insert(keys.end(), {goal.Condition_Title_Key, goal.Condition_Desc_Key});
        for (const std::string& key : keys) inspection.Require(Localization::KeyExists(key), "there is no text " + key);
    }
    return inspection.faults;
}

}  // namespace corvel
