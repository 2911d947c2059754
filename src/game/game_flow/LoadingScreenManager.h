#pragma once

#include "core/bootstrap/LoadingStarters.h"
#include "game/game_flow/LoadingScreenManager_Template.h"

namespace corvel {

class Animator;

/// The game's loading screen. It holds a new scene back for the starters, and stays up a little for an interstitial
/// that the new scene shows.
class LoadingScreenManager : public LoadingScreenManager_Template, public LoadingStarters {
public:
    /// Between the starters' end and the new scene's start.
    static inline bool AtAStart = false;
    /// The ad manager sets it when it shows an interstitial, and clears it when any ad closes.
    static inline bool WaitInterstitial = false;
    /// A starter has yet to report.
    static inline bool WaitingOthers = false;
    /// The loading screen has asked for the run's first interstitial.
    static inline bool InitialInterstitial = false;
    /// An upper limit of the wait for an interstitial, which otherwise lasts three seconds at most.
    static inline float TimeToWaitForInsterstitial = 8;

    /// Has the states "enter" and "exit". Without it the screen comes and goes at once.
    Ref<Animator> curtain;

    /// A level does not begin while this holds.
    static bool IsBusy() { return InLoadingScreen || WaitInterstitial || WaitingOthers; }

protected:
    void ShowLoadingVisuals() override;
    void LoadingVisualsUpdate(float /*progress*/) override {}
    void ShowCompletionVisuals(Action Continua) override;
    void BeforeStart(Action continua) override;
    void AfterStart(Action Continua) override;
    void DisableUI(Action Continua) override;

private:
    void AfterCurtain(Action next);
    Task WaitForInterstitial(Action Continua);
};

}  // namespace corvel
