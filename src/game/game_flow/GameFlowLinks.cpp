/*
 * Answers the `GameFlowLink` and `FlowPort` interfaces for the game flow, so that their users need
 * not know it. Most calls are passed on to the flow, its session or the wallet.
 */
#include "game/game_flow/GameFlowLinks.h"

#include "game/currency/CurrencyManager_Template.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/LoadingScreenManager_Template.h"
#include "game/session/LevelSession.h"

namespace corvel {

// Only a reference to the flow is kept, so the flow must outlive this object.
GameFlowLinks::GameFlowLinks(GameFlow_Template& flow) : flow(flow) {
    GameFlowLink::Install(*this);
    FlowPort::Install(*this);
}

void GameFlowLinks::SaveProfile() {
    if (flow.Profile) flow.Profile->Save();
}

bool GameFlowLinks::IsGameScene() const {
    return flow.isGameScene();
}

bool GameFlowLinks::InLoadingScreen() const {
    return LoadingScreenManager_Template::InLoadingScreen;
}

bool GameFlowLinks::IsTestInstance() const {
    return GameFlow_Template::isThisInstanceTest;
}

Orientation GameFlowLinks::DefaultOrientation() const {
    return flow.GB_Default_Orientation();
}

void GameFlowLinks::AbandonSession() {
    // A fresh session holds no level: stored, it would add an entry without one to the history.
    if (!flow.CurrentSession || flow.CurrentSession->NewSession) return;
    // Set before the discard, so that a session stored in the history already carries the mark.
    flow.CurrentSession->SetPlayerCannotWin(true);
    flow.SessionDiscard(flow.GB_SaveAbortedLevelsOnHistory());
    // `CurrentSession` is read anew, so this marks whichever session the flow holds after the
    // discard.
    flow.CurrentSession->StreakChecked = true;
}

void GameFlowLinks::AddCurrencyAnimated(const std::string& currency, int amount, Vec2 from,
                                        const std::string& soundAlias, float rollSeconds) {
    const auto wallet = CurrencyManager_Template::i();
    // Without a wallet the amount is not granted, and nothing is logged.
    if (!wallet) return;
    wallet->AddCurrency_UpdateUIAnimate(currency, amount,
                                        {.AnimateParticles = true,
                                         .Particles_StartPoint = from,
                                         .Particles_Sound = soundAlias,
                                         .AnimateCurrencyUI = true,
                                         .currencyUI_AnimationTime = rollSeconds});
}

// Before a profile is loaded callers get `unloaded`, and what they change there does not reach the
// flow's profile.
Profile& GameFlowLinks::Player() const {
    return flow.Profile ? *flow.Profile : unloaded;
}

}  // namespace corvel
