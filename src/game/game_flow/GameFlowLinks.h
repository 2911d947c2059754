/*
 * Lets lower layers read and change the player's profile, and ask about the state of the flow,
 * through two interfaces instead of the game flow itself. The profile accessors fetch the profile
 * through Player() on each call and keep no reference to it, because the flow may replace its
 * profile during the run. The setters change the object they are given, and saving stays a
 * separate call to SaveProfile.
 */
#pragma once

#include "core/bootstrap/GameFlowLink.h"
#include "game/profile/Profile.h"
#include "ui/FlowPort.h"

namespace corvel {

class GameFlow_Template;

/// Answers for the game flow to the floors below it, for as long as it exists.
class GameFlowLinks : public GameFlowLink, public FlowPort {
public:
    explicit GameFlowLinks(GameFlow_Template& flow);

    bool IsNewProfile() const override { return Player().NewProfile; }
    LanguageId ChosenLanguage() const override { return Player().Settings.ChosenLanguage; }
    void SetChosenLanguage(LanguageId language) override { Player().Settings.ChosenLanguage = language; }
    float MasterSoundVolume() const override { return Player().Settings.MasterSoundVolume(); }
    void SetMasterSoundVolume(float volume) override { Player().Settings.SetMasterSoundVolume(volume); }
    float MasterMusicVolume() const override { return Player().Settings.MasterMusicVolume(); }
    void SetMasterMusicVolume(float volume) override { Player().Settings.SetMasterMusicVolume(volume); }
    bool UseNotifications() const override { return Player().Settings.UseNotifications(); }
    void SetUseNotifications(bool use) override { Player().Settings.SetUseNotifications(use); }
    bool CookiesSeen() const override { return Player().CookiesSeen; }
    void MarkCookiesSeen() override { Player().CookiesSeen = true; }
    void MarkWhatsNewShown() override { Player().SetIsWhatsNewShowed(true); }
    void MarkWordGameModeShown() override { Player().SetIsWordGameModeShowed(true); }
    int CurrentRank() const override { return Player().CurrentRank(); }
    void CompleteTutorial(const std::string& alias) override { Player().CompleteTutorial(alias); }
    void SaveProfile() override;

    bool IsGameScene() const override;
    bool InLoadingScreen() const override;
    bool IsTestInstance() const override;
    Orientation DefaultOrientation() const override;
    void AbandonSession() override;
    void AddCurrencyAnimated(const std::string& currency, int amount, Vec2 from, const std::string& soundAlias,
                             float rollSeconds) override;

private:
    // Const, yet it returns a reference that the setters write through. The const getters share
    // this one way in, which is why `unloaded` has to be mutable.
    Profile& Player() const;

    // Held by reference, so the flow must outlive this object.
    GameFlow_Template& flow;
    /// Stands in until the profile is loaded, and is never saved.
    mutable Profile unloaded;
};

}  // namespace corvel
