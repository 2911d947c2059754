/*
 * Plays the curtain and holds the loading screen back for its starters and an interstitial ad. The
 * steps take a continuation and call it when their wait is over, so dropping one would stall the
 * load. WaitInterstitial is cleared when the starters finish, so AfterStart waits only if it has
 * been set again since.
 */
#include "game/game_flow/LoadingScreenManager.h"

#include <algorithm>

#include "core/util/Trace.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "game/game_flow/ports/AdsPort.h"

namespace corvel {
namespace {

constexpr float longestInterstitialWait = 3;

}  // namespace

void LoadingScreenManager::ShowLoadingVisuals() {
    if (curtain) curtain->Play("enter");
}

void LoadingScreenManager::ShowCompletionVisuals(Action Continua) {
    AfterCurtain(std::move(Continua));
}

void LoadingScreenManager::BeforeStart(Action continua) {
    WaitingOthers = true;
    // The flags are static, so the lambda captures the continuation and not the manager.
    LoadingStarters::Run([continua = std::move(continua)] {
        AtAStart = true;
        WaitInterstitial = false;
        WaitingOthers = false;
        Call(continua);
    });
}

void LoadingScreenManager::AfterStart(Action Continua) {
    AtAStart = false;
    if (WaitInterstitial) {
        Start(WaitForInterstitial(std::move(Continua)));
    } else {
        Call(Continua);
    }
}

void LoadingScreenManager::DisableUI(Action Continua) {
    if (curtain) curtain->Play("exit");
    AfterCurtain(std::move(Continua));
}

void LoadingScreenManager::AfterCurtain(Action next) {
    // Without a curtain the condition holds at once.
    After(Until([this] { return !curtain || !curtain->IsPlaying(); }), std::move(next));
}

Task LoadingScreenManager::WaitForInterstitial(Action Continua) {
    if (!InitialInterstitial && AdsPort::Current().HasInitialInterstitial()) {
        // Set before the ad is shown, so this branch is taken once. The ad then receives the
        // continuation.
        InitialInterstitial = true;
        WaitingOthers = false;
        WaitInterstitial = false;
        AdsPort::Current().Show_Initial_Interstitial(Continua);
        co_return;
    }

    // A configured wait of 5 is cut to 3, while 1 stays 1.
    const float limit = std::min(longestInterstitialWait, TimeToWaitForInsterstitial);
    for (float waited = 0; WaitInterstitial && waited < limit;) {
        waited += Time::Delta();
        co_await NextFrame();
        Trace::Log("Waiting Interstitial");
    }
    if (!WaitInterstitial) Trace::Log("Interstitial was Shown, disabling Loading Screen");
    // Cleared after a timeout as well, so the request does not linger.
    WaitInterstitial = false;
    WaitingOthers = false;
    Call(Continua);
}

}  // namespace corvel
