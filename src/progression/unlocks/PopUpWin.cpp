/*
 * Plays the win popup: it appears, cheers, waits and closes. The experience bar calls
 * PlayNewLevelAnimation when it is full, which shows the medal and, 3 seconds later, a drawer.
 * Because the waits outlive the popup, openings tells an old wait from a current one, and
 * owesCoins passes the duty to pay to the drawer's wait or to FinishClosing, so that one rank is
 * paid once.
 */
#include "progression/unlocks/PopUpWin.h"

#include "core/sound/SoundSystem.h"
#include "core/time_system/TimeSystem.h"
#include "engine/animation/Animator.h"
#include "game/game_flow/level/LevelController.h"
#include "game/game_flow/level/LevelEndEvents.h"
#include "game/game_flow/ports/AdsPort.h"
#include "game/profile/ExperienceSystem.h"
#include "game/profile/Profile.h"
#include "progression/unlocks/PopUpNewLevel_Inner.h"
#include "progression/unlocks/PopUpNewLevel_Reward.h"
#include "progression/unlocks/ProgressionManager.h"
#include "ui/widgets/FadePopUp.h"

namespace corvel {
namespace {

constexpr float particleSeconds = 1;
constexpr float drawerDelay = 3;

}  // namespace

float PopUpWin::GetWaitTime() {
    // A new rank that unlocked a feature waits 9 seconds once the roulette is available and 6
    // before; with only a feature still to come it is 6, and with nothing left 4.
    if (!ExperienceSystem::IsNewLevel()) return 3;
    if (ProgressionManager::LastUnlocked) return ProgressionManager::IsRouletteUnlocked() ? 9 : 6;
    return ProgressionManager::NextUnlock() ? 6 : 4;
}

void PopUpWin::InitializePopUp(const PopUpAdvanceConfig* /*config*/) {
    clickable = false;
    owesCoins = ExperienceSystem::IsNewLevel() && PopUpNewLevel_Inner_Unlock::AreCoinsDue();
    AdsPort::Current().Banner_Hide();
    if (fadePopUp) fadePopUp->FadeTo(0, 1, 0, Bind(this, &PopUpWin::Show));

    TimeSystem::i()->WaitFor(GetWaitTime(), Bind(this, [this, opening = ++openings] {
                                 // If the popup has closed and opened again as number 2, the wait
                                 // of opening 1 finds 1 against 2 and leaves it alone.
                                 if (opening == openings) ContinueLevelClicked();
                             }));
    Initialize();
}

void PopUpWin::Initialize() {
    TimeSystem::i()->WaitFor(particleSeconds, [] { GEvent_PopUpWin_ParticleFinish().FireEvent(); });
}

void PopUpWin::Show() {
    clickable = true;
    SoundSystem::Play("WinGame");
    animator->Play("Show");
}

void PopUpWin::PlayNewLevelAnimation() {
    const auto profile = Profile::instance();
    if (!profile) return;
    const int level = LevelController::LastIDLevel;
    const int rank = profile->CurrentRank();
    withUnlock->Initialize(level, rank);
    SoundSystem::Play("NewLevel");
    animator->Play("NewLevel");

    // Taking the debt here keeps FinishClosing from paying too; the drawer pays if this opening is
    // still current, otherwise the lambda does.
    const auto openDrawer = [=, this, opening = openings, owed = std::exchange(owesCoins, false)] {
        if (opening == openings) return withUnlock->InitializeWithFade(level, rank);
        // The drawers belong to the next level by now.
        if (owed) PopUpNewLevel_Reward_RouletteLocked::PayRankCoins();
    };
    TimeSystem::i()->WaitFor(drawerDelay, Bind(this, openDrawer));
}

void PopUpWin::ClosePopUp() {
    // Stops a tap during the closing fade, and the automatic close after a tap, from closing
    // twice.
    if (!clickable) return;
    clickable = false;
    if (fadePopUp) fadePopUp->FadeTo(1, 0, timeToFade, Bind(this, &PopUpWin::FinishClosing));
}

void PopUpWin::FinishClosing() {
    GEvent_PopUpWin_Closed closed;
    closed.Description = "PopUpWin: Clicked";
    closed.FireEvent();
    fadePopUp->SetAlpha(0);
    // A hidden bar never fills, so no drawer is going to pay.
    if (std::exchange(owesCoins, false)) PopUpNewLevel_Reward_RouletteLocked::PayRankCoins();
    Hide();
}

}  // namespace corvel
