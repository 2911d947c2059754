/*
 * The first press sets `BackToExit_firstClick`, shows a toast and starts the task that clears the
 * flag after the delay; a press while it is set quits.
 */
#include "game/game_flow/BackToExitWindow.h"

#include "core/localization/Localization.h"
#include "engine/Engine.h"
#include "ui/toasts/Toast.h"

namespace corvel {

void BackToExitWindow::ExitApplication() {
    if (BackToExit_firstClick) return Engine::RequestQuit();
    BackToExit_firstClick = true;
    Start(ResetBackToExit());
    Toast::ShowToast(Localization::TranslateNoError(BackToExit_Localization_Key));
}

Task BackToExitWindow::ResetBackToExit() {
    co_await RealSeconds(BackToExit_Time);
    BackToExit_firstClick = false;
}

}  // namespace corvel
