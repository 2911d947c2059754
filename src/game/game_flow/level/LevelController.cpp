#include "game/game_flow/level/LevelController.h"

#include "core/util/Trace.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/LoadingScreenManager.h"
#include "game/game_flow/ports/AdsPort.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "ui/popups/PopUp.h"
#include "ui/tutorial/Tutorial.h"

namespace corvel {

std::shared_ptr<LevelSession> LevelController::currentSession() {
    const auto flow = GameFlow_Template::i();
    if (!flow) return nullptr;
    if (!flow->CurrentSession) {
        Trace::LogWarning("No se encontró una sesión activa, Generando una nueva");
        flow->LoadSession();
    }
    return flow->CurrentSession;
}

void LevelController::AndroidBackButtonPressed(bool HayPopup) {
    if (!HayPopup) ExitApplication();
}

void LevelController::OnCreate() {
    if (const auto session = currentSession()) session->NewSession = false;
}

void LevelController::OnEnable() {
    FlowPort::OnAndroidBackButtonPress.Add(this, &LevelController::AndroidBackButtonPressed);
}

void LevelController::OnFirstFrame() {
    if (const auto profile = Profile::instance()) profile->SetUnlockTileAnimation(-1);
}

void LevelController::OnDisable() {
    FlowPort::OnAndroidBackButtonPress.Remove(this, &LevelController::AndroidBackButtonPressed);
}

Task LevelController::waitFor(float time, Action act) {
    co_await Seconds(time);
    Call(act);
}

Task LevelController::_waitLoadingScreen(Action callback) {
    co_await NextFrame();
    co_await Until([] { return !LoadingScreenManager::IsBusy(); });
    co_await NextFrame();
    Call(callback);
}

Task LevelController::BannerCloser() {
    while (true) {
        co_await Seconds(0.3F);
        co_await Until([] {
            return Tutorial::IsAnyTutorialActive() || (PopUp::IsAnyPopUpActive() && AdsPort::Current().Banner_Shown());
        });
        AdsPort::Current().Banner_Hide();
    }
}

const GameBehaviour& LevelController::Behaviour() {
    return GameFlow_Template::i()->Behaviour();
}

}  // namespace corvel
