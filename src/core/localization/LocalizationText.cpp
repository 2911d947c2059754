/*
 * Shows the translation of a key and renews it when the language changes. A translation sets the
 * font first, then looks up the text and passes the result to `Show`, which either displays it or
 * logs why it can't. The last arguments are kept because a change of language brings none of its
 * own.
 */
#include "core/localization/LocalizationText.h"

#include <utility>

#include "core/localization/Localization.h"
#include "platform/Log.h"
#include "platform/Unicode.h"

namespace corvel {
namespace {

// Only the first argument is looked at, so a list that begins with "arg1" counts as placeholders
// whatever follows.
bool ArePlaceholders(const std::vector<std::string>& arguments) {
    return !arguments.empty() && arguments.front() == "arg1";
}

}  // namespace

dataInternalText::dataInternalText(const Text& source)
    : text(source.GetText()),
      style(source.Style()),
      color(source.GetColor()),
      shadow(source.Shadow()),
      outline(source.Outline()),
      raycastTarget(source.catchesHits) {}

LocalizationText::LocalizationText(std::string key, TextStyle style, Color color)
    : Text("", std::move(style), color), Key(std::move(key)) {}

void LocalizationText::Translate(LanguageId language) {
    Translate(language, {"arg1", "arg2", "arg3"});
}

void LocalizationText::Translate(LanguageId language, std::vector<std::string> arguments) {
    SetMyFont();
    // After a call with "7" and "20", a refresh brings "arg1" to "arg3", and the stored "7" and
    // "20" are used again. Placeholders are stored only if there is nothing better to keep, and
    // real arguments replace whatever is there.
    const bool keepsOld = oldArguments && ArePlaceholders(arguments) && !ArePlaceholders(*oldArguments);
    if (!keepsOld) oldArguments = std::move(arguments);
    Show(Localization::Translate(Key, language, *oldArguments), language);
}

void LocalizationText::Translate(const std::string& key, LanguageId language) {
    SetMyFont();
    // With an unknown key, the old `Key` stays and is the one translated below.
    if (Localization::KeyExists(key)) Key = key;
    Show(Localization::Translate(Key, language), language);
}

void LocalizationText::SetMyFont() {
    if (!UseAutoFont) return;
    FontPtr font = UseDefaultFont ? Localization::Get_Font_Default() : Localization::Get_Font_Auto(Format_alias);
    // Without a font, the text keeps its present one.
    if (font) SetFont(std::move(font));
}

void LocalizationText::CopyFromText(const dataInternalText& snapshot) {
    SetText(snapshot.text);
    SetStyle(snapshot.style);
    SetColor(snapshot.color);
    SetShadow(snapshot.shadow);
    SetOutline(snapshot.outline);
    catchesHits = snapshot.raycastTarget;
}

void LocalizationText::OnEnable() {
    Text::OnEnable();
    Localization::Follow(this, &LocalizationText::Refresh);
}

void LocalizationText::OnDisable() {
    Text::OnDisable();
    Localization::OnLanguageChange.Remove(this, &LocalizationText::Refresh);
}

void LocalizationText::Show(const std::string& translation, LanguageId language) {
    // These markers arrive as ordinary strings and would be displayed if they were not caught
    // here. An empty key is not logged, since such a text is meant to keep its own words.
    if (translation == Localization::missingLanguageMarker) {
        const std::string& name = LanguageToString(Localization::OrSelected(language));
        if (!Key.empty()) Log::Error("Localization Error: Language not found: " + name);
    } else if (translation == Localization::missingKeyMarker) {
        if (!Key.empty()) Log::Error("Localization Error: Key not found: " + Key);
    } else {
        SetText(ForceAllCaps ? ToUpper(translation) : translation);
    }
}

}  // namespace corvel
