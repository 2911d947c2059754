/*
 * Parses comma-separated text into translation tables and merges the game's table with the base
 * one. The header row fixes the list of languages, and the cells of each later row are matched to
 * that list by position. The static methods work at once, while `LoadPrefs` and `LoadCSV` pass
 * their work to `Load`, which runs it in a later frame and counts what is still pending.
 */
#include "core/localization/LoadCSVLoader.h"

#include <algorithm>
#include <utility>

#include "core/localization/LocalizationPrefs.h"
#include "engine/scene/Node.h"
#include "platform/Strings.h"

namespace corvel {
namespace {

std::vector<std::string> CellsOf(std::string_view line) {
    return Split(Trim(line), ',');
}

TranslationRow ReadRow(const std::vector<std::string>& cells, const std::vector<LanguageId>& languages) {
    TranslationRow row;
    // Column 0 holds the key, so the first language reads column 1.
    for (size_t column = 1; const LanguageId language : languages) {
        std::string text = column < cells.size() ? ReplaceAll(cells[column], ";", ",") : "";
        // Languages are filled from left to right, so a fallback sees only what is already set.
        // With French, English and Spanish, the cells "k,Salut,Hello," give Spanish "Hello"; in
        // "k,Salut,,", both English and Spanish take "Salut". A row with too few cells is treated
        // as if the rest were empty.
        if (text.empty()) text = row.ValueOr(LanguageId::English);
        if (text.empty()) text = row.ValueOr(languages.front());
        row.Set(language, std::move(text));
        ++column;
    }
    return row;
}

}  // namespace

Translations LoadCSVLoader::CalculateDictAndLanguages(std::string_view text) {
    const std::vector<std::string> lines = Split(text, '\n');
    Translations result{.languages = GetLanguages(CellsOf(lines.front()))};
    if (result.languages.empty()) return result;
    for (const std::string& line : std::span(lines).subspan(1)) {
        if (line.empty()) continue;
        const std::vector<std::string> cells = CellsOf(line);
        result.table.Set(cells.front(), ReadRow(cells, result.languages));
    }
    return result;
}

void LoadCSVLoader::CalculateDictAndLanguages(const TextFile* asset, const OnTables& callback) {
    Call(callback, asset ? std::optional(CalculateDictAndLanguages(asset->text)) : std::nullopt);
}

std::vector<LanguageId> LoadCSVLoader::GetLanguages(std::span<const std::string> headerCells) {
    std::vector<LanguageId> languages;
    for (size_t column = 1; column < headerCells.size(); ++column) {
        const LanguageId language = StringToLanguage(headerCells[column]);
        if (language != LanguageId::Unknown) languages.push_back(language);
    }
    return languages;
}

TranslationTable LoadCSVLoader::MergeLocalizationDict(TranslationTable game, const TranslationTable& base) {
    for (const auto& [key, row] : base) {
        if (!game.ContainsKey(key)) game.Add(key, row);
    }
    return game;
}

std::vector<LanguageId> LoadCSVLoader::MergeAvalaibleLanguage(std::vector<LanguageId> game,
                                                              const std::vector<LanguageId>& base) {
    for (const LanguageId language : base) {
        // The game's languages keep their places and the base's new ones follow: English, Spanish
        // merged with Spanish, French gives English, Spanish, French.
        if (std::ranges::count(game, language) == 0) game.push_back(language);
    }
    return game;
}

std::optional<Translations> LoadCSVLoader::ReadTables(const TextFile* base, const TextFile* game) {
    if (!base || !game) return std::nullopt;
    const Translations common = CalculateDictAndLanguages(base->text);
    Translations own = CalculateDictAndLanguages(game->text);
    return Translations{MergeLocalizationDict(std::move(own.table), common.table),
                        MergeAvalaibleLanguage(std::move(own.languages), common.languages)};
}

void LoadCSVLoader::LoadPrefs(std::string name, OnPrefs callback) {
    Load([name = std::move(name), callback = std::move(callback)] {
        Call(callback, Resources::Load<LocalizationPrefs>(name));
    });
}

void LoadCSVLoader::LoadCSV(std::string baseName, std::string gameName, OnTables callback) {
    Load([baseName = std::move(baseName), gameName = std::move(gameName), callback = std::move(callback)] {
        const auto base = Resources::Load<TextFile>(baseName);
        const auto game = Resources::Load<TextFile>(gameName);
        Call(callback, ReadTables(base.get(), game.get()));
    });
}

void LoadCSVLoader::Load(Action work) {
    // Counted before the wait, so loads requested in the same frame all hold the node alive.
    ++pendingLoads;
    After(NextFrame(), [this, work = std::move(work)] {
        Contained("loading translations", work);
        // The count drops only after the work and its callback have run, so a callback that
        // requests another load raises it first and the node stays. Two loads take it from 2 to 1
        // to 0, and only the last destroys the node.
        if (--pendingLoads == 0) GetNode().Destroy();
    });
}

}  // namespace corvel
