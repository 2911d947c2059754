#pragma once

#include "core/util/Singleton.h"
#include "game/game_flow/BackToExitWindow.h"

namespace corvel {

class Profile;

/// What any menu does: it tells the game flow that it was entered, starts play, and quits on the back key.
class MenuController_Template : public SingletonNonPersistant<MenuController_Template, BackToExitWindow> {
public:
    bool BackToExit = true;

    /// The level counts only where the settings use the level selector.
    virtual void PlayButtonClicked(int LevelIndex);
    virtual void ShowNewProfile(const Profile& profile) = 0;

    void GoToLevelsMenu();
    /// As `GoToLevelsMenu`, in the loading mode of the settings.
    void LoadLevelsMenuDirectly();
    void BackToExit_method(bool HayPopUp);

    /// Using the menu counts as having seen the banner.
    static void CloseCookieBanner();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvel
