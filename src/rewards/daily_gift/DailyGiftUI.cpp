/*
 * Keeps the menu's gift button up to date and opens the popup from it. While enabled it follows
 * the time system's tick, if that is switched on. Each tick chooses between the ready and the
 * waiting nodes and rewrites the countdown.
 */
#include "rewards/daily_gift/DailyGiftUI.h"

#include "core/time_system/TimeSystem.h"
#include "core/util/Extensions.h"
#include "rewards/daily_gift/DailyGiftManager.h"
#include "ui/popups/PopUp.h"

namespace corvel {

void DailyGiftUI::OnEnable() {
    if (Auto_CheckWithTime_System) TimeSystem::OnTimerUpdate.AddUnique(this, &DailyGiftUI::UpdateTimer);
    // Refreshes at once, so that the button does not show an old state until the next tick.
    UpdateTimer(TimeSystem::LastTickTime);
}

void DailyGiftUI::OnDisable() {
    TimeSystem::OnTimerUpdate.Remove(this, &DailyGiftUI::UpdateTimer);
}

void DailyGiftUI::UpdateTimer(DateTime /*time*/) {
    // Check goes first because it decides whether TimerText is active, which the test below reads.
    Check();
    const auto manager = DailyGiftManager::i();
    if (!manager || !TimerText->GetNode().IsActive()) return;
    TimerText->SetText(Extensions::ToString_DaysToSeconds_digitalFormat(manager->TimeToNextGift()));
}

void DailyGiftUI::Check() {
    const auto manager = DailyGiftManager::i();
    const bool ready = manager && manager->isGiftReady();
    GiftReadyButton->SetActive(ready);
    GiftReadyText->SetActive(ready);
    GiftNotReadyText->SetActive(!ready);
    TimerText->GetNode().SetActive(!ready);
}

void DailyGiftUI::GetGift() const {
    if (OpenPopUp) PopUp::ShowAdvancedPopUp(PopUp::DAILYGIFT_ADV_POPUP);
}

}  // namespace corvel
