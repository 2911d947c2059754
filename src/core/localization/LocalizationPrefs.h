#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/LanguageId.h"
#include "core/persistence/SerializableDictionary.h"
#include "engine/resources/Asset.h"
#include "engine/resources/TextFile.h"
#include "engine/text/Font.h"

namespace corvel {

/// The entry for `LanguageId::Unknown` serves every language that has none of its own.
using FontLanguage_Dictionary = SerializableDictionary<LanguageId, Asset<Font>>;

/// One kind of lettering, such as titles or sentences.
struct fontformatWrapper {  // NOLINT(readability-identifier-naming)
    std::string formatAlias = "default";
    FontLanguage_Dictionary fonts;

    void Describe(Members& m);
};

using SerializableDictionaryFormat = SerializableDictionary<std::string, fontformatWrapper>;

struct LocalizationPrefs {
    static constexpr const char* resourceName = "LocalizationPrefs";

    /// A new player starts in the device's language, if the game has it.
    bool useSystemDefault = false;
    /// Whose font a language without one borrows. Texts always fall back on English.
    LanguageId defaultLanguage = LanguageId::English;
    Asset<Font> DefaultFont;
    std::optional<std::vector<fontformatWrapper>> FontFormats;
    /// In place of the resources "Localization_Template" and "Localization_Child".
    Asset<TextFile> LocalizationCSV;
    Asset<TextFile> LocalizationCSV_Child;
    /// Changed in memory only: the player's choice is saved in the profile.
    LanguageId selectedLanguage = LanguageId::English;

    /// The first format of that alias, or null.
    const fontformatWrapper* FindFormat(std::string_view alias) const;
    FontPtr FontFor(LanguageId language, std::string_view alias) const;

    void Describe(Members& m);
};

}  // namespace corvel
