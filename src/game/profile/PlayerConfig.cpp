/*
 * Holds the player's settings and keeps them in range. Constructors, setters and loading all pass
 * the volumes through `Clamp01`, so 1.4 becomes 1.
 */
#include "game/profile/PlayerConfig.h"

#include "engine/base/Math.h"
#include "engine/json/Members.h"

namespace corvel {

PlayerConfig_Template::PlayerConfig_Template(LanguageId language, float sound, float music)
    : ChosenLanguage(language), masterSoundVolume(Clamp01(sound)), masterMusicVolume(Clamp01(music)) {}

PlayerConfig_Template::PlayerConfig_Template(const PlayerConfig_Template& other)
    : PlayerConfig_Template(other.ChosenLanguage, other.masterSoundVolume, other.masterMusicVolume) {}

void PlayerConfig_Template::SetMasterSoundVolume(float volume) {
    masterSoundVolume = Clamp01(volume);
}

void PlayerConfig_Template::SetMasterMusicVolume(float volume) {
    masterMusicVolume = Clamp01(volume);
}

void PlayerConfig_Template::Describe(Members& m) {
    m("ChosenLanguage", ChosenLanguage);
    m("_masterSoundVolume", masterSoundVolume);
    m("_masterMusicVolume", masterMusicVolume);
    m("_useNotifications", useNotifications);
}

void PlayerConfig_Template::OnAfterDeserialize() {
    // This relies on the order of `LanguageId`: from Afrikaans up to, but not including, Unknown
    // is valid. Any other saved number becomes English.
    if (ChosenLanguage < LanguageId::Afrikaans || ChosenLanguage >= LanguageId::Unknown)
        ChosenLanguage = LanguageId::English;
    // Loading fills the fields directly, so each volume goes through its setter once more to be
    // clamped.
    SetMasterSoundVolume(masterSoundVolume);
    SetMasterMusicVolume(masterMusicVolume);
}

}  // namespace corvel
