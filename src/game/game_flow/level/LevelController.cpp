/*
 * Carries a level from its first frame to play and keeps the small services around it: the session
 * lookup, the banner, the back key and the fades. The session is asked of the game flow each time
 * rather than kept, because the flow may replace it while the level runs. `BeginPlay` shows the
 * banner and starts the loop that hides it again; the loop's handle is kept so that a later start
 * can stop it. The back key listener is added on enable and removed on disable, so the two must
 * stay paired.
 */
#include "game/game_flow/level/LevelController.h"

#include "core/util/Trace.h"
#include "engine/base/Time.h"
#include "engine/draw/OpacityGroup.h"
#include "game/game_flow/GameFlowEvents.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/LoadingScreenManager.h"
#include "game/game_flow/level/LevelEndEvents.h"
#include "game/game_flow/ports/AdsPort.h"
#include "game/profile/ExperienceSystem.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "ui/FlowEvents.h"
#include "ui/popups/PopUp.h"
#include "ui/tutorial/Tutorial.h"

namespace corvel {

std::shared_ptr<LevelSession> LevelController::currentSession() {
    const auto flow = GameFlow_Template::i();
    if (!flow) return nullptr;
    // Asking has a side effect: a flow without a session loads one here. A session made this way
    // still has `NewSession` set, which is how `LevelFinished` tells it from the one that was
    // played.
    if (!flow->CurrentSession) {
        Trace::LogWarning("No se encontró una sesión activa, Generando una nueva");
        flow->LoadSession();
    }
    return flow->CurrentSession;
}

void LevelController::Initialize_GC_Satellites() {
    GEvent_GC_InitializeSatelites started;
    started.Description = "GC is Initializing it's Satellites";
    started.UserEvent = false;
    started.FireEvent();
}

void LevelController::OnActivePlayerBlocker_Listener(GEvent_ActivePlayerBlocker& event) {
    PlayerBlocker->SetActive(event.active);
}

void LevelController::PopUpWin_ParticleFinish_listener(GEvent_PopUpWin_ParticleFinish& /*event*/) {
    // The answer is stored before the experience update goes out, so nothing that the update sets
    // off can change it.
    isNewRank = ExperienceSystem::IsNewLevel();
    ExperienceSystem::FireUpdateExp();
}

void LevelController::AndroidBackButtonPressed(bool HayPopup) {
    if (!HayPopup) ExitApplication();
}

void LevelController::OnCreate() {
    // Marks the session as taken up by this scene. `LevelFinished` and `PlayerBackToMenu` both
    // treat a session that still has this flag as one that was not played.
    if (const auto session = currentSession()) session->NewSession = false;
}

void LevelController::OnEnable() {
    FlowPort::OnAndroidBackButtonPress.Add(this, &LevelController::AndroidBackButtonPressed);
}

void LevelController::OnFirstFrame() {
    // Clears the tile that `AnnounceNextTile` may have left for the map; -1 is also what that
    // function stores after the last tile.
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
    // The first test comes a frame after the call, so a loading screen raised later in the same
    // frame is still waited for.
    co_await NextFrame();
    co_await Until([] { return !LoadingScreenManager::IsBusy(); });
    co_await NextFrame();
    Call(callback);
}

Task LevelController::BannerCloser() {
    // The pause limits the polling: after a hide, the next test comes at least 0.3 seconds later.
    // The loop only hides, and nothing in it brings the banner back when the popup closes. It runs
    // until its handle is stopped.
    while (true) {
        co_await Seconds(0.3F);
        co_await Until([] {
            return Tutorial::IsAnyTutorialActive() || (PopUp::IsAnyPopUpActive() && AdsPort::Current().Banner_Shown());
        });
        AdsPort::Current().Banner_Hide();
    }
}

void LevelController::BeginPlay(const GCCheckParameters& p) {
    PlayerBlocker->SetActive(false);
    // A loop from an earlier start must end first, or two of them would poll side by side.
    BannerCloserCor.Stop();
    BannerCloserCor = Start(BannerCloser());
    AdsPort::Current().Banner_Show();
    // The report may end the level, and replace its session.
    const auto session = currentSession();
    p.Report(true);
    if (session) session->IsGameSceneStarted = true;
}

void LevelController::AnnounceLevelFinished() {
    GEvent_Controller_LevelFinishedCalled finished;
    finished.Description = "GE: LevelFinished Called";
    finished.UserEvent = false;
    finished.FireEvent();
}

Task LevelController::FadeAway(Ref<OpacityGroup> board) {
    constexpr float seconds = 0.5F;
    // What has faded away must not answer taps.
    board->blocksHits = false;
    // Time starts at one frame's delta, so the first step already shows a change. At t = 0.125 the
    // alpha is 1 - 0.125 / 0.5 = 0.75. The loop leaves before t reaches 0.5, so the exact zero has
    // to be set after it.
    for (float t = Time::Delta(); t < seconds; t += Time::Delta()) {
        board->alpha = 1 - t / seconds;
        co_await NextFrame();
    }
    board->alpha = 0;
}

bool LevelController::IsRouletteUnlocked() {
    const auto profile = Profile::instance();
    return profile && profile->Progression().Unlock_Roulette;
}

const GameBehaviour& LevelController::Behaviour() {
    // Needs a game flow, unlike `currentSession`, which tests for one. So do the settings getters
    // built on it, such as `WinMode` and `UseLevelsMenu`.
    return GameFlow_Template::i()->Behaviour();
}

}  // namespace corvel
