/*
 * Runs the cheats behind the panel's buttons: it opens popups, fades the level, and sets a sale, a
 * streak boost or the next background. The gift cheat is a chain of callbacks, in which a fade
 * opens the popup and the popup's closing fades the level back. The chest cheat also waits for a
 * closing, through a listener that removes itself when it runs.
 */
#include "debug/cheats/CheatManager.h"

#include "game/game_flow/ports/ChestPort.h"
#include "game/game_flow/ports/DailyGiftPort.h"
#include "game/game_flow/ports/RoulettePort.h"
#include "game/profile/Profile.h"
#include "platform/Log.h"
#include "play/wordgame/GameController.h"
#include "rewards/streak/StreakManager.h"
#include "ui/background/BackgroundCanvas.h"
#include "ui/background/BackgroundCanvasManager.h"
#include "ui/popups/PopUp.h"
#include "ui/widgets/FadeCanvas.h"

namespace corvel {
namespace {

constexpr int boostMinutes = 15;
constexpr float rouletteFadeSeconds = 0.25F;
/// Each of the gift's fades waits as long as it lasts.
constexpr float giftFadeSeconds = 0.5F;

// Empty when no level is running, so callers must test the result before they fade.
Ref<FadeCanvas> LevelFade() {
    const auto level = GameController::i();
    return level ? level->fCanvas : nullptr;
}

}  // namespace

void CheatManager::OnEnable() {
    if (cheatCanvasGO) cheatCanvasGO->SetActive(false);
}

void CheatManager::ActiveCheat(bool active) {
    if (bg) bg->SetActive(active);
}

void CheatManager::SetNextBG() {
    if (const auto backgrounds = BackgroundCanvasManager::i()) backgrounds->SetNextCanvas();
    if (bgCanvas) bgCanvas->Change_BG();
}

void CheatManager::FakeCheats() {
    if (const auto profile = Profile::instance()) {
        profile->Sale().SetSale(IAP_SaleType::Sale50percent, TimeSpan::FromMinutes(1));
    }
}

void CheatManager::ShowNotifications() {
    const auto fade = LevelFade();
    if (!fade) return;
    fade->FadeTo(1, 0, rouletteFadeSeconds);
    // The fade is tested again in the callback, because the level may be gone by then. The two end
    // values are swapped there, which undoes the fade above.
    RoulettePort::Current().OpenFromNotification([fade] {
        if (fade) fade->FadeTo(0, 1, rouletteFadeSeconds);
    });
}

void CheatManager::ShowExampleChest() {
    // Listens before the popup is shown, so that its closing cannot be missed.
    GEvent_ChestPopUp_Closed::RegisterListener(this, &CheatManager::ChestClosedListener);
    PopUp::ShowAdvancedPopUp(PopUp::CHEST_ADV_POPUP);
    // A tile of the panel has already hidden it by now, so this matters for a call from elsewhere.
    ActiveCheat(false);
}

void CheatManager::ChestClosedListener(GEvent_ChestPopUp_Closed& payload) {
    GEvent_ChestPopUp_Closed::UnregisterListener(this, &CheatManager::ChestClosedListener);
    // A closing that carries no reward is logged with the amounts of a default RewardData.
    const RewardData reward = payload.RewardedData.value_or(RewardData());
    Log::Debug(payload.RewardWatched ? "Reward Watched RewardAmount: " + std::to_string(reward.VideoRewarded_Amount)
                                     : "RewardAmount: " + std::to_string(reward.Amount));
}

void CheatManager::SetStreakBooster() {
    StreakManager::SetStreakBoost(boostMinutes);
}

void CheatManager::OpenDailyGiftPopUp() {
    const auto fade = LevelFade();
    if (!fade) return;
    fade->WaitAndFadeTo(1, 0, giftFadeSeconds, giftFadeSeconds, Bind(this, &CheatManager::ShowDailyGift));
}

void CheatManager::ShowDailyGift() {
    // An opening drops the listeners that there are.
    PopUp::ShowAdvancedPopUp(PopUp::DAILYGIFT_ADV_POPUP);
    DailyGiftPort::OnClosePopUp.Add(this, &CheatManager::DailyGiftClosed);
}

void CheatManager::DailyGiftClosed() {
    DailyGiftPort::OnClosePopUp.Remove(this, &CheatManager::DailyGiftClosed);
    // Looks the level up anew instead of keeping the first fade, since the level may have changed
    // while the popup was open.
    if (const auto fade = LevelFade()) fade->WaitAndFadeTo(0, 1, giftFadeSeconds, giftFadeSeconds);
}

}  // namespace corvel
