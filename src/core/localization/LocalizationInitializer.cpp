/*
 * Loads the localization settings and hands them on, with the language kept in the player's
 * profile, to start the translations.
 */
#include "core/localization/LocalizationInitializer.h"

#include "core/bootstrap/GameFlowLink.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizationPrefs.h"

namespace corvel {
namespace {

// Called with the language that a new profile starts in. It must be set before the save to be part
// of it.
void SaveChoice(LanguageId language) {
    GameFlowLink::Current().SetChosenLanguage(language);
    GameFlowLink::Current().SaveProfile();
}

}  // namespace

void LocalizationInitializer::Initialize(const VortanInitParameters& parameters) {
    parameters.LoadThenReport<LocalizationPrefs>(LocalizationPrefs::resourceName, [](auto prefs) {
        const GameFlowLink& game = GameFlowLink::Current();
        Localization::Initialize(std::move(prefs), game.ChosenLanguage(), game.IsNewProfile(), SaveChoice);
    });
}

}  // namespace corvel
