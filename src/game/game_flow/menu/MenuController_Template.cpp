/*
 * Takes the player from a menu into play, to the levels menu, or out of the application. The game
 * flow's settings choose the path, and the flow makes each change of scene. The ways into play
 * close the cookie banner first. The back key is listened to only between enable and disable.
 */
#include "game/game_flow/menu/MenuController_Template.h"

#include "core/basic_tools/Cookies.h"
#include "core/util/Trace.h"
#include "game/game_flow/GameFlow_Template.h"

namespace corvel {

void MenuController_Template::PlayButtonClicked(int LevelIndex) {
    CloseCookieBanner();
    const auto flow = GameFlow_Template::i();
    if (!flow) return Trace::LogError("No se encontró una instancia de GameFlow\nEmpieza el juego desde el Splash!");

    // Without a levels menu the game starts directly, at the selector's level or at `nextLevel`,
    // and the zeros stand for no place on a map. With one, the argument is not used.
    if (!flow->GB_UseLevelsMenu()) {
        const int level = flow->GB_UseLevelSelector() ? LevelIndex : GameFlow_Template::nextLevel;
        flow->GoToGame_Internal(level, false, 0, 0, false);
    } else if (flow->GB_PlayButtonTakesToGame()) {
        flow->GoToGame(GameFlow_Template::nextLevel);
    } else {
        LoadLevelsMenuDirectly();
    }
}

void MenuController_Template::GoToLevelsMenu() {
    CloseCookieBanner();
    const auto flow = GameFlow_Template::i();
    flow->ChangeScene(flow->levelsMenuSceneName(), LoadingMode::ASync);
}

void MenuController_Template::LoadLevelsMenuDirectly() {
    CloseCookieBanner();
    const auto flow = GameFlow_Template::i();
    flow->ChangeScene(flow->levelsMenuSceneName(), flow->MenuToMenuLevels_LoadingScreen());
}

void MenuController_Template::BackToExit_method(bool HayPopUp) {
    if (!HayPopUp) ExitApplication();
}

void MenuController_Template::CloseCookieBanner() {
    if (const auto banner = Cookies::i()) banner->CloseCookies();
}

void MenuController_Template::OnCreate() {
    // The base class goes first, so its own set-up is done before the flow hears of the menu.
    SingletonNonPersistant::OnCreate();
    if (const auto flow = GameFlow_Template::i()) flow->MenuLoaded();
}

void MenuController_Template::OnEnable() {
    // The flag is read only here, so changing it while the menu is enabled has no effect until the
    // next enable.
    if (!BackToExit) return;
    BackToExit_firstClick = false;
    FlowPort::OnAndroidBackButtonPress.Add(this, &MenuController_Template::BackToExit_method);
}

void MenuController_Template::OnDisable() {
    // Does not look at `BackToExit`, so a listener added before the flag was cleared is still
    // removed.
    FlowPort::OnAndroidBackButtonPress.Remove(this, &MenuController_Template::BackToExit_method);
}

}  // namespace corvel
