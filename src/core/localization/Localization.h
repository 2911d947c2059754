#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/LanguageId.h"
#include "core/localization/TranslationTable.h"
#include "engine/base/Signal.h"

namespace corvel {

class Font;
struct LocalizationPrefs;

/// Translates keys such as "<GAME_NAME>" into the selected language, and knows each language's fonts and alphabet.
///
/// Its module starts it. Reached before that, it starts loading by itself; only `Translate` and `SelectedLanguage`
/// report an error instead.
class Localization : public std::enable_shared_from_this<Localization> {
public:
    using Arguments = std::vector<std::string>;

    /// What texts fall back on, and what a new player starts in unless the device's language is taken.
    static constexpr LanguageId defaultLanguage = LanguageId::English;
    /// What `Translate` gives in place of a text.
    static constexpr const char* notStartedMarker = "[er0]";
    static constexpr const char* missingLanguageMarker = "[er1]";
    static constexpr const char* missingKeyMarker = "[er2]";

    static inline Signal<LanguageId> OnLanguageChange;
    /// Raised and emptied when a start has loaded the tables.
    static inline Signal<> AfterInitialize;

    /// Loads the tables at once and applies a language: `chosenLanguage`, or for a new profile the one that it should
    /// start in, which `changeLanguageTo` is told first. Without `prefs`, the settings are loaded too.
    static void Initialize(std::shared_ptr<LocalizationPrefs> prefs, LanguageId chosenLanguage, bool isNewProfile,
                           const std::function<void(LanguageId)>& changeLanguageTo = nullptr);
    /// Whether the tables are loaded.
    static bool Initilized();
    /// The instance. If there is none, it is made and begins to load in the background.
    static Localization& Local();

    /// Null while they are loading.
    std::shared_ptr<LocalizationPrefs> MyPreferences();

    static LanguageId SelectedLanguage();
    /// The selected language for `Unknown`, and any other as it is.
    static LanguageId OrSelected(LanguageId language);
    /// Does not save the choice: that is up to the caller.
    static void ChangeLanguage(LanguageId language);
    static void ChangeLanguage(std::string_view codeOrName) { ChangeLanguage(StringToLanguage(codeOrName)); }
    static void ClearOnLanguageChange() { OnLanguageChange.Clear(); }

    /// For a component that is being enabled: calls `refresh` with `Unknown` now, or as soon as the tables are loaded,
    /// and adds it to `OnLanguageChange`, from which the component removes it when it is disabled.
    template <class Owner>
    static void Follow(Owner* owner, void (Owner::*refresh)(LanguageId)) {
        OnLanguageChange.Add(owner, refresh);
        const auto first = [owner, refresh] { (owner->*refresh)(LanguageId::Unknown); };
        if (Initilized()) {
            first();
        } else {
            AfterInitialize.Add(owner, first);
        }
    }

    /// Turns "\n" into a line feed and fills the first "#1#", the first "#2#" and so on.
    static std::string Translate(const std::string& key, const Arguments& arguments = {});
    static std::string Translate(const std::string& key, LanguageId language, const Arguments& arguments = {});
    /// The text just as it is stored, or else the key.
    static std::string TranslateNoError(const std::string& key);
    static bool KeyExists(const std::string& key);

    /// Whether the game's own table has a column for the language.
    static bool IsLanguagePresent(LanguageId language);
    static bool IsLanguagePresent(std::string_view codeOrName);
    /// The languages of both tables, as primary codes or as they are.
    static std::vector<std::string> GetAllLanguages();
    static std::vector<LanguageId> GetAllSystemLanguages();

    /// Null until it is loaded.
    static const TranslationTable* GetDictionary();
    static std::vector<std::string> GetAllKeys();
    static std::vector<std::string> GetAllKeysAs(std::string_view prefix, bool ignoreCase);
    /// The primary codes of the key's languages, and their texts.
    static std::optional<std::array<std::vector<std::string>, 2>> GetRawKeyValue(const std::string& key);
    /// The first language in which the key reads as `text`, whatever the case; else `Unknown`.
    static LanguageId CompareToAllLanguages(const std::string& key, std::string_view text);

    static std::shared_ptr<Font> Get_Font(LanguageId language, std::string_view formatAlias);
    static std::shared_ptr<Font> Get_Font(std::string_view codeOrName, std::string_view formatAlias);
    static std::shared_ptr<Font> Get_Font_Auto(std::string_view formatAlias);
    static std::shared_ptr<Font> Get_Font_Default();
    static bool HasSpecialFont(LanguageId language, std::string_view formatAlias);
    static bool FontFormatExists(std::string_view formatAlias);
    static std::optional<std::vector<std::string>> GetAllFormatAliases();
    static std::string DefaultFormat();

    /// The letters that fill up a keyboard in that language.
    static std::u32string_view Alphabet(LanguageId language);
    /// One of the selected language's alphabet, each as likely as any other.
    static char32_t GetRandomCharacter();

private:
    static void StartInBackground();
    /// The instance's settings. Whoever needs them before they have arrived waits for the load.
    static LocalizationPrefs& Prefs();
    static const TranslationRow* FindRow(const std::string& key);

    std::shared_ptr<LocalizationPrefs> myPreferences;
    std::optional<Translations> translations;
};

}  // namespace corvel
