#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/TranslationTable.h"
#include "engine/scene/Component.h"

namespace corvel {

struct LocalizationPrefs;
struct TextFile;

/// Reads and merges translation tables. As a component it loads them in the background, and destroys its node when its
/// last load has answered.
///
/// A table is comma-separated and knows no quoting: a comma in a text is written as a semicolon.
class LoadCSVLoader : public Component {
public:
    using OnPrefs = std::function<void(std::shared_ptr<LocalizationPrefs>)>;
    using OnTables = std::function<void(std::optional<Translations>)>;

    /// An empty cell takes the English text if that stands to its left, or else the first language's.
    static Translations CalculateDictAndLanguages(std::string_view text);
    /// Calls back at once; with none for a missing asset.
    static void CalculateDictAndLanguages(const TextFile* asset, const OnTables& callback);
    /// A cell that names no language is passed over, and the languages after it move one column to the left.
    static std::vector<LanguageId> GetLanguages(std::span<const std::string> headerCells);

    /// Where both have a key, the game's row wins whole.
    static TranslationTable MergeLocalizationDict(TranslationTable game, const TranslationTable& base);
    static std::vector<LanguageId> MergeAvalaibleLanguage(std::vector<LanguageId> game,
                                                          const std::vector<LanguageId>& base);
    /// Reads and merges both; none if either is missing.
    static std::optional<Translations> ReadTables(const TextFile* base, const TextFile* game);

    /// These answer in a later frame; with none when a resource is missing.
    void LoadPrefs(std::string name, OnPrefs callback);
    void LoadCSV(std::string baseName, std::string gameName, OnTables callback);

private:
    void Load(Action work);

    int pendingLoads = 0;
};

}  // namespace corvel
