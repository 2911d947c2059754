#pragma once

#include "core/localization/LanguageId.h"
#include "engine/base/Seam.h"

namespace corvel {

/// What the framework asks of the game flow, which installs itself here. `IsInstalled()` tells whether a game flow
/// exists. Changes to the profile reach its file at the next save.
class GameFlowLink : public Seam<GameFlowLink> {
public:
    /// The profile was made in this run and the menu has not been entered yet.
    virtual bool IsNewProfile() const { return false; }

    virtual LanguageId ChosenLanguage() const { return LanguageId::English; }
    virtual void SetChosenLanguage(LanguageId /*language*/) {}

    virtual float MasterSoundVolume() const { return 1; }
    virtual float MasterMusicVolume() const { return 0; }

    virtual bool CookiesSeen() const { return false; }
    virtual void MarkCookiesSeen() {}

    virtual void SaveProfile() {}

    /// Whether the active scene is a level.
    virtual bool IsGameScene() const { return false; }
};

}  // namespace corvel
