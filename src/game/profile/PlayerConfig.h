/*
 * Holds the player's settings, with the logic in a base type and a derived type that only adds its
 * constructors. The volumes are private, so outside code changes them through their setters.
 */
#pragma once

#include "core/localization/LanguageId.h"

namespace corvel {

class Members;

/// What the player chooses in the settings. Volumes always lie between 0 and 1.
class PlayerConfig_Template {
public:
    LanguageId ChosenLanguage = LanguageId::English;

    PlayerConfig_Template() = default;
    PlayerConfig_Template(LanguageId language, float sound, float music);
    /// A copy has notifications switched on.
    PlayerConfig_Template(const PlayerConfig_Template& other);
    // Unlike the copy constructor, assignment carries the notification flag over unchanged. If it
    // is off in `b`, it is off after `a = b` but on in a new `a(b)`.
    PlayerConfig_Template& operator=(const PlayerConfig_Template&) = default;

    float MasterSoundVolume() const { return masterSoundVolume; }
    void SetMasterSoundVolume(float volume);
    float MasterMusicVolume() const { return masterMusicVolume; }
    void SetMasterMusicVolume(float volume);
    bool UseNotifications() const { return useNotifications; }
    void SetUseNotifications(bool allowed) { useNotifications = allowed; }

    void Describe(Members& m);
    void OnAfterDeserialize();

private:
    float masterSoundVolume = 1;
    float masterMusicVolume = 0;
    bool useNotifications = true;
};

class PlayerConfig : public PlayerConfig_Template {
public:
    using PlayerConfig_Template::PlayerConfig_Template;
};

}  // namespace corvel
