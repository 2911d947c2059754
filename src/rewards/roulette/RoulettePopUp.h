#pragma once

#include "game/game_flow/ports/ChestPort.h"
#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

class Animator;
class OpacityGroup;
class RewardPanel;
class Roulette;
struct Roulette_Loot;

/// One spin of the prize wheel. The prize is paid through the chest, after the offer of a video where that would raise
/// it, and the popup closes with the chest.
class RoulettePopUp : public AdvancedPopUp {
public:
    /// Set by the opener, and good for one opening.
    static inline Action DoOnClose;
    static inline bool ComeFromNotification = false;

    Ref<Roulette> roulette;
    Ref<RewardPanel> rewardPanel;
    /// Follows the flags "Open", "SpinButton", "Spin" and "RewardPanel". It starts in the state "enter".
    Ref<Animator> animator;

    void InitializePopUp(const PopUpAdvanceConfig* config) override;
    void ClosePopUp() override;

    bool Clickable() const { return clickable; }
    void Spin();

protected:
    void OnDisable() override { StopListening(); }
    static void fadeTo(OpacityGroup& group, float from, float to, float time, Action after);

private:
    void ShowRewardButtons(float result, const Roulette_Loot& data, int rouletteID);
    void ClaimReward(const Roulette_Loot& data, bool watched);
    void OnChestClosed(GEvent_ChestPopUp_Closed& event);
    void StopListening();

    bool clickable = false;
};

RoulettePopUp& BuildRoulettePopUp(Node& parent);

}  // namespace corvel
