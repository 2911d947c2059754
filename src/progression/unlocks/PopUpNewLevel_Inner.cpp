/*
 * Shows a new rank in two steps: Initialize writes the number and hides the drawers, and
 * InitializeWithFade later opens the one that is due. A feature just unlocked comes first, then
 * the coins while the roulette is locked, then the next feature to come.
 */
#include "progression/unlocks/PopUpNewLevel_Inner.h"

#include "core/util/Trace.h"
#include "engine/text/Text.h"
#include "game/game_flow/GameFlow_Template.h"
#include "progression/unlocks/PopUpNewLevel_Reward.h"
#include "progression/unlocks/ProgressionManager.h"

namespace corvel {

void PopUpNewLevel_Inner::Initialize(int /*levelID*/, int Rank) {
    RankText->SetText(std::to_string(Rank));
}

bool PopUpNewLevel_Inner_Unlock::AreCoinsDue() {
    // PopUpWin asks this too, to know whether coins are owed, so the answer and the drawer opened
    // must agree.
    return !ProgressionManager::LastUnlocked && ProgressionManager::NextUnlock() && GameFlow_Template::i() &&
           !ProgressionManager::IsRouletteUnlocked();
}

void PopUpNewLevel_Inner_Unlock::Initialize(int levelID, int Rank) {
    PopUpNewLevel_Inner::Initialize(levelID, Rank);
    ShowOnly(nullptr);
}

void PopUpNewLevel_Inner_Unlock::InitializeWithFade(int /*levelID*/, int /*Rank*/) {
    const UnlockPtr last = ProgressionManager::LastUnlocked;
    const UnlockPtr shown = last ? last : ProgressionManager::NextUnlock();
    if (!shown) return;
    if (!last && !GameFlow_Template::i()) Trace::LogError("PopUp Inner Unlock: No encuentro GameFlow");

    const Ref<PopUpNewLevel_Reward>& otherwise = AreCoinsDue() ? NoRoulette : NoUnlock;
    PopUpNewLevel_Reward& drawer = last ? *Unlock : *otherwise;
    ShowOnly(&drawer);
    // The coin drawer pays from its Initialize, so a second call here would pay again.
    drawer.Initialize(shown);
}

void PopUpNewLevel_Inner_Unlock::ShowOnly(const PopUpNewLevel_Reward* drawer) const {
    for (const auto& each : {NoUnlock, Unlock, NoRoulette}) each->GetNode().SetActive(each == drawer);
}

}  // namespace corvel
