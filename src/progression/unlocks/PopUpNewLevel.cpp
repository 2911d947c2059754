/*
 * Runs the new rank popup on timers that all start when it opens: particles after 0.5 seconds,
 * coins after 2 while the roulette is locked, and the close after 3.5, unless the player closes it
 * sooner. It pays the coins itself, because it never calls InitializeWithFade on its inner view
 * and the drawers there stay hidden.
 */
#include "progression/unlocks/PopUpNewLevel.h"

#include "core/sound/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "game/game_flow/level/LevelController.h"
#include "game/game_flow/level/LevelEndEvents.h"
#include "game/profile/Profile.h"
#include "progression/unlocks/PopUpNewLevel_Inner.h"
#include "progression/unlocks/PopUpNewLevel_Reward.h"
#include "progression/unlocks/ProgressionManager.h"

namespace corvel {

void PopUpNewLevel::InitializePopUp(const PopUpAdvanceConfig* /*config*/) {
    SoundSystem::Play("NextLevel");
    animator->Play("Show");
    waitFor(3.5F, [this] { ClosePopUp(); });
    waitFor(0.5F, [this] { endGameParticles->SetActive(true); });
    if (Profile::instance() && !ProgressionManager::IsRouletteUnlocked()) {
        waitFor(2, [this] { PopUpNewLevel_Reward_RouletteLocked::PayRankCoins(GetNode().WorldPosition()); });
    }
    Initialize();
}

void PopUpNewLevel::Initialize() const {
    const bool hasUnlocks = ProgressionManager::LastUnlocked || ProgressionManager::NextUnlock();
    // Exactly one view is on: a feature unlocked last or one still to come selects WithUnlock.
    WithUnlock->GetNode().SetActive(hasUnlocks);
    NoUnlock->GetNode().SetActive(!hasUnlocks);
    if (const auto profile = Profile::instance()) {
        (hasUnlocks ? WithUnlock : NoUnlock)->Initialize(LevelController::LastIDLevel, profile->CurrentRank());
    }
}

void PopUpNewLevel::ClosePopUp() {
    GEvent_PopUpLevelUp_Closed closed;
    closed.Description = "PopUpLevel Up: Closing";
    closed.FireEvent();
    endGameParticles->SetActive(false);
    Hide();
}

}  // namespace corvel
