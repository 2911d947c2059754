/*
 * Runs one opening of the prize wheel, from loading the table to closing behind the chest. A touch
 * spins the wheel, whose callback either claims the prize at once or shows the panel with the
 * video offer, which claims it later. The claim opens the chest, and the chest's closing event
 * closes this popup. The animator is steered by flags alone.
 */
#include "rewards/roulette/RoulettePopUp.h"

#include "engine/animation/Animator.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/ports/RoulettePort.h"
#include "game/profile/Profile.h"
#include "rewards/chest/ChestPopUp.h"
#include "rewards/chest/RewardPanel.h"
#include "rewards/roulette/LootRules.h"
#include "rewards/roulette/Roulette.h"
#include "services/ads/AdManager_Template.h"
#include "ui/widgets/FadePopUp.h"

namespace corvel {
namespace {

/// Its prizes are never raised by a video.
constexpr int topTier = 3;

void BlockBackKey(bool block) {
    if (const auto flow = GameFlow_Template::i()) flow->NoAndroidBack = block;
}

}  // namespace

void RoulettePopUp::InitializePopUp(const PopUpAdvanceConfig* /*config*/) {
    StopListening();
    AdManager_Template::Banner_Hide();
    BlockBackKey(true);
    const auto profile = Profile::instance();
    roulette->Initialize(profile ? profile->CurrentRank() : 0);
    // Must come before the check below, as ClosePopUp does nothing while this is false.
    clickable = true;
    if (!roulette->initialized()) return ClosePopUp();

    AdManager_Template::Rewarded_LoadAd(false);
    animator->Play("enter");
    animator->SetBool("RewardPanel", false);
    animator->SetBool("Spin", false);
    animator->SetBool("Open", true);
    animator->SetBool("SpinButton", true);
}

void RoulettePopUp::Spin() {
    roulette->Spin(Bind(this, &RoulettePopUp::ShowRewardButtons),
                   Bind(this, [this] { animator->SetBool("SpinButton", false); }), RouletteDirection::Default);
    // Read after the call, so the flag tells whether the wheel is turning now.
    animator->SetBool("Spin", roulette->Rotating() != RotationState::Stopped);
}

// Offers the video only where it pays: with amounts of 50 and 100 in tier 1 the panel opens, while
// 50 and 50, or any prize of tier 3, is claimed directly as not watched.
void RoulettePopUp::ShowRewardButtons(float /*result*/, const Roulette_Loot& data, int rouletteID) {
    animator->SetBool("SpinButton", false);
    animator->SetBool("Spin", false);
    const RewardData prize = loot::Reward(data).value_or(RewardData());
    if (data.tier == topTier || prize.Amount == prize.VideoRewarded_Amount) return ClaimReward(data, false);

    animator->SetBool("RewardPanel", true);
    rewardPanel->Initialize(data, rouletteID, Bind(this, &RoulettePopUp::ClaimReward), "Roulette");
}

// Levels the two amounts before the chest gets the prize: 50 and 100 become 100 and 100 after a
// video, and 50 and 50 without one.
void RoulettePopUp::ClaimReward(const Roulette_Loot& data, bool watched) {
    animator->SetBool("RewardPanel", false);
    animator->SetBool("Open", false);
    RewardData prize = loot::Reward(data).value_or(RewardData());
    if (watched) {
        prize.Amount = prize.VideoRewarded_Amount;
        GEvent_PopUpRoulette_Rewarded rewarded;
        rewarded.rewardType = prize.Currency_Key;
        rewarded.FireEvent();
    } else {
        prize.VideoRewarded_Amount = prize.Amount;
    }
    // Registered before the chest opens, so that its closing cannot be missed.
    GEvent_ChestPopUp_Closed::RegisterListener(this, &RoulettePopUp::OnChestClosed);
    ChestPopUp::SetChest_ThankYou({prize}, true);
}

void RoulettePopUp::OnChestClosed(GEvent_ChestPopUp_Closed& /*event*/) {
    StopListening();
    ClosePopUp();
}

void RoulettePopUp::StopListening() {
    GEvent_ChestPopUp_Closed::UnregisterListener(this, &RoulettePopUp::OnChestClosed);
}

// Takes effect once for each opening, since the first call clears the flag that it tests. The
// notification flag is cleared only after the event and the callback, which can therefore still
// read it.
void RoulettePopUp::ClosePopUp() {
    if (!std::exchange(clickable, false)) return;
    GEvent_PopUpRoulette_Closed closed;
    closed.Description = "RoulettePopUp: Clicked";
    closed.FireEvent();

    BlockBackKey(false);
    CallOnce(DoOnClose);
    ComeFromNotification = false;
    Hide();
}

// Uses the fader already on the group's node, or adds one the first time.
void RoulettePopUp::fadeTo(OpacityGroup& group, float from, float to, float time, Action after) {
    auto& fader = group.GetNode().GetOrAdd<FadePopUp>();
    fader.myCG = group;
    fader.FadeTo(from, to, time, std::move(after));
}

}  // namespace corvel
