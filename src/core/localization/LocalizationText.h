#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/LanguageId.h"
#include "engine/text/Text.h"

namespace corvel {

/// A snapshot of how a text looks.
struct dataInternalText {  // NOLINT(readability-identifier-naming)
    explicit dataInternalText(const Text& source);

    std::string text;
    TextStyle style;
    Color color;
    TextShadow shadow;
    TextOutline outline;
    bool raycastTarget;
};

/// A text that shows the translation of `Key`, and follows the language while it is enabled. With an empty or unknown
/// key it keeps the text that it has.
class LocalizationText : public Text {
public:
    explicit LocalizationText(std::string key = "", TextStyle style = {}, Color color = Color::White());

    /// Read at the next translation. To show another key now, call `Translate(key)`.
    std::string Key;
    bool UseDefaultFont = false;
    /// Takes the font from the localization settings at each translation, in place of the style's own.
    bool UseAutoFont = true;
    std::string Format_alias = "default";
    bool ForceAllCaps = false;

    /// Told the shown text after every rebuild, translated or not.
    Signal<const std::string&>& OnTranslated = OnRebuilt;

    /// Translates again, with the arguments that were given last.
    void Translate(LanguageId language);
    /// Fills the slots "#1#", "#2#"... and keeps the arguments for the next change of language.
    void Translate(LanguageId language, std::vector<std::string> arguments);
    /// Shows another key, without arguments. A key that the table lacks is ignored.
    void Translate(const std::string& key, LanguageId language = LanguageId::Unknown);

    void SetMyFont();
    void CopyFromText(const dataInternalText& snapshot);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh(LanguageId language) { Translate(language); }
    void Show(const std::string& translation, LanguageId language);

    std::optional<std::vector<std::string>> oldArguments;
};

}  // namespace corvel
