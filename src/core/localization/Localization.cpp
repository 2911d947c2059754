/*
 * Holds the current `Localization` instance, with its settings and merged tables, and translates
 * keys through it. `Initialize` builds the instance at once, while `Local` starts one in the
 * background if there is none. On either path, `initilized` becomes true and `AfterInitialize` is
 * raised only when both tables were read. A text is sought by key, then by language, then by the
 * default language.
 */
#include "core/localization/Localization.h"

#include <utility>

#include "core/bootstrap/VortanInitParameters.h"
#include "core/localization/LoadCSVLoader.h"
#include "core/localization/LocalizationPrefs.h"
#include "core/util/Trace.h"
#include "engine/base/Random.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "platform/Strings.h"
#include "platform/Unicode.h"

namespace corvel {
namespace {

constexpr const char* baseTableName = "Localization_Template";
constexpr const char* gameTableName = "Localization_Child";

std::shared_ptr<Localization> local;
bool initilized = false;
Ref<LoadCSVLoader> backgroundLoader;

LoadCSVLoader& Loader() {
    // A loader destroys its node after its last load, so a doomed one can't take new work and is
    // replaced by a fresh one.
    if (!backgroundLoader || backgroundLoader->GetNode().IsDoomed()) {
        backgroundLoader = Scenes::Kept().AddChild("_LocLoader").Add<LoadCSVLoader>();
    }
    return *backgroundLoader;
}

std::shared_ptr<LocalizationPrefs> OrDefaults(std::shared_ptr<LocalizationPrefs> prefs) {
    // Tries the given settings, then the usual resource, then default values, so the result is
    // never null.
    if (!prefs) prefs = Resources::Load<LocalizationPrefs>(LocalizationPrefs::resourceName);
    if (prefs) return prefs;
    VortanInitParameters::ReportMissingSettings(LocalizationPrefs::resourceName);
    return std::make_shared<LocalizationPrefs>();
}

std::shared_ptr<TextFile> TableText(const Asset<TextFile>& authored, const char* usualName) {
    const std::shared_ptr<TextFile> text = authored.Get();
    return text ? text : Resources::Load<TextFile>(usualName);
}

bool RequireInstance() {
    if (!local) Trace::LogError("LOC: Localization NOT PROPERLY INITIALIZED");
    return local != nullptr;
}

const std::string* TextIn(const TranslationRow& row, LanguageId language) {
    const std::string* text = row.Find(language);
    // Null here means that the row has neither the wanted language nor the default one.
    return text ? text : row.Find(Localization::defaultLanguage);
}

}  // namespace

void Localization::Initialize(std::shared_ptr<LocalizationPrefs> prefs, LanguageId chosenLanguage, bool isNewProfile,
                              const std::function<void(LanguageId)>& changeLanguageTo) {
    // Cleared before the old instance is replaced. If a table is missing it stays false, and no
    // language is chosen and no waiting listener is called.
    initilized = false;
    prefs = OrDefaults(std::move(prefs));
    local = std::make_shared<Localization>();
    // Must come before `ChangeLanguage`, which stores the selection in these settings.
    local->myPreferences = prefs;
    local->translations = LoadCSVLoader::ReadTables(TableText(prefs->LocalizationCSV, baseTableName).get(),
                                                    TableText(prefs->LocalizationCSV_Child, gameTableName).get());
    if (!local->translations) return;

    initilized = true;
    if (isNewProfile) {
        // Codes are listed in capitals, so "es" has to become "ES" to be recognised. Only a new
        // profile gets a language chosen here, and only then is `changeLanguageTo` called; an
        // existing profile keeps the one passed in.
        const LanguageId device = StringToLanguage(ToUpper(Device::Language()));
        chosenLanguage = prefs->useSystemDefault && IsLanguagePresent(device) ? device : defaultLanguage;
        Call(changeLanguageTo, chosenLanguage);
    }
    // Done before `AfterInitialize` is raised, so its listeners already translate into the right
    // language.
    ChangeLanguage(chosenLanguage);
    AfterInitialize.RaiseAndClear();
}

bool Localization::Initilized() {
    return initilized;
}

Localization& Localization::Local() {
    // The new instance exists on return, but its tables arrive in a later frame.
    if (!local) StartInBackground();
    return *local;
}

std::shared_ptr<LocalizationPrefs> Localization::MyPreferences() {
    if (myPreferences) return myPreferences;
    // This call answers null, and a later one gives the settings once they have arrived. The
    // captured pointer keeps the instance alive until then, and the second check preserves
    // settings that `Prefs` has loaded in the meantime.
    Loader().LoadPrefs(LocalizationPrefs::resourceName, [instance = shared_from_this()](auto loaded) {
        if (!instance->myPreferences) instance->myPreferences = OrDefaults(std::move(loaded));
    });
    return nullptr;
}

LanguageId Localization::SelectedLanguage() {
    return RequireInstance() ? Prefs().selectedLanguage : LanguageId::Unknown;
}

LanguageId Localization::OrSelected(LanguageId language) {
    return language == LanguageId::Unknown ? SelectedLanguage() : language;
}

void Localization::ChangeLanguage(LanguageId language) {
    Trace::Log("LOC: Cambiando Lenguaje a " + LanguageToString(language));
    // `exchange` returns the former language, so listeners hear only of a real change, and the new
    // language is already stored when they do.
    if (std::exchange(Prefs().selectedLanguage, language) != language) OnLanguageChange.Raise(language);
}

std::string Localization::Translate(const std::string& key, const Arguments& arguments) {
    return Translate(key, LanguageId::Unknown, arguments);
}

std::string Localization::Translate(const std::string& key, LanguageId language, const Arguments& arguments) {
    if (!RequireInstance()) return notStartedMarker;
    if (!GetDictionary()) {
        Trace::LogError("No Dict");
        return key;
    }
    const TranslationRow* row = key.empty() ? nullptr : FindRow(key);
    if (!row) return missingKeyMarker;
    const std::string* stored = TextIn(*row, OrSelected(language));
    if (!stored) return missingLanguageMarker;

    // A table row is a single line, so a line break is written in it as a backslash and an n.
    std::string text = ReplaceAll(*stored, "\\n", "\n");
    // Markers count from 1, and each argument replaces the first occurrence of its own: "#1# of
    // #2#" with "3" and "10" becomes "3 of 10".
    for (size_t i = 0; i < arguments.size(); ++i) text = ReplaceFirst(text, fmt::format("#{}#", i + 1), arguments[i]);
    return text;
}

std::string Localization::TranslateNoError(const std::string& key) {
    const TranslationRow* row = FindRow(key);
    const std::string* stored = row ? TextIn(*row, SelectedLanguage()) : nullptr;
    // The stored text is returned as it is, without the line-break and argument steps of
    // `Translate`.
    return stored ? *stored : key;
}

bool Localization::KeyExists(const std::string& key) {
    return FindRow(key) != nullptr;
}

std::u32string_view Localization::Alphabet(LanguageId language) {
    switch (language) {
        case LanguageId::French: return U"ABCDEFGHIJKLMNOPQRSTUVWXYZÇ";
        case LanguageId::German: return U"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß";
        case LanguageId::Portuguese: return U"ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÚÂÊÔÃÕÀÜÇ";
        case LanguageId::Russian: return U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
        case LanguageId::Spanish: return U"ABCDEFGHIJKLMNOPQRSTUVWXYZÑ";
        default: return U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    }
}

char32_t Localization::GetRandomCharacter() {
    const std::u32string_view alphabet = Alphabet(SelectedLanguage());
    // No alphabet is empty, and each element is a whole letter, so the index can land on "Ñ" as
    // well as on "A".
    return alphabet[Random::Index(alphabet.size())];
}

void Localization::StartInBackground() {
    initilized = false;
    local = std::make_shared<Localization>();
    // Called only to queue the loading of the settings; its null result is of no use here.
    local->MyPreferences();
    Loader().LoadCSV(baseTableName, gameTableName, [instance = local](std::optional<Translations> loaded) {
        // The tables go to the instance that asked for them, even if another has since become
        // current.
        instance->translations = std::move(loaded);
        // The module may have started another instance meanwhile.
        if (instance != local || !instance->translations) return;
        initilized = true;
        AfterInitialize.RaiseAndClear();
    });
}

LocalizationPrefs& Localization::Prefs() {
    std::shared_ptr<LocalizationPrefs>& prefs = Local().myPreferences;
    // Settings that the background load has not yet delivered are loaded on the spot, so callers
    // get a usable reference at once.
    if (!prefs) prefs = OrDefaults(nullptr);
    return *prefs;
}

}  // namespace corvel
