#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "game/game_flow/ports/ChestPort.h"
#include "ui/popups/AdvancedPopUp.h"
#include "ui/widgets/ShineAnimation.h"

namespace corvel {

class Animator;
class Image;
class PopUpReward_Slate;
class TButton;
class Text;

/// The one screen through which rewards are handed out. It only shows them: they are paid before it opens.
class ChestPopUp : public AdvancedPopUp {
public:
    using Slates = std::vector<Ref<PopUpReward_Slate>>;

    static constexpr const char* CHEST_ADV_POPUP = "ChestPopUp";
    static constexpr const char* REWARD_TITLE_KEY_STARTER_KIT = "<STARTERKIT>";
    static constexpr const char* REWARD_TITLE_KEY_BEES = "<LADYBUGS>";
    static constexpr const char* REWARD_TITLE_KEY_MARKET = "<THANKYOU>";
    static constexpr const char* REWARD_TITLE_DAILY_GIFT = "<DAILYGIFT>";
    static constexpr const char* REWARD_IMAGE_KEY_NORMAL = "Normal_Chest";
    static constexpr const char* REWARD_IMAGE_KEY_BEES = "Bees_Chest";

    /// Seconds for which the rewards stay on show, unless they are collected sooner.
    float WaitAfterOpened = 4;
    Ref<TButton> reclaimButton;
    Ref<Text> title;
    /// Opens the chest when the flag "Open" is set, and leaves when it is cleared. It starts in the state "enter".
    Ref<Animator> MainAnimator;
    Ref<Image> closedChest;
    Ref<Image> openedChest;
    ShineAnimation TopShineAnim, ChestShineAnim, ButtonShineAnim, FinalChestShineAnim;
    /// A layout for each number of rewards, and `Q2v_Slates` for two of which one is coins.
    Slates Q1_Slates, Q2_Slates, Q3_Slates, Q4_Slates, Q5_Slates, Q2v_Slates;

    /// Pays and shows the rewards. Every opening ends in `GEvent_ChestPopUp_Closed`, and one that fails does so inside
    /// this call: listen first.
    static void SetChest_Normal(const std::vector<RewardData>& data, const ChestOptions& options);
    /// The usual chest of a gift, a prize or a purchase: it says thank you and opens by itself.
    static void SetChest_ThankYou(const std::vector<RewardData>& data, bool instantReward = false);

    void InitializePopUp(const PopUpAdvanceConfig* config) override;
    void ClosePopUp() override;

    bool Clickable() const { return clickable; }
    void OpenChest();
    /// Ends the showing of the rewards.
    void Collect();

    // The events of its animation.

    void ANIMATOR_SETCLICKABLE() { clickable = true; }
    void ANIMATOR_PlayTopShine() { PlayShineAnim(TopShineAnim); }
    void ANIMATOR_PlayChestShine() { PlayShineAnim(ChestShineAnim); }
    void ANIMATOR_PlayButtonShine() { PlayShineAnim(ButtonShineAnim); }
    void ANIMATOR_ShowRewards();
    void ANIMATOR_PlaySound();
    void ANIMATOR_Rewards_Opened();
    void Animator_ShowFinalChestAnimation();
    void ANIMATOR_CLOSEPOPUP() { ClosePopUp(); }

protected:
    void OnEnable() override;

private:
    void StartAnimation();
    void ShowTitle() const;
    bool ShowChestPicture() const;
    bool LayOutRewards();
    const Slates& LayoutFor(size_t count, bool hasCoins) const;
    void FinishClosing();
    void BlockBackKey(bool block);

    /// A sweep that is running already is left to finish, and the callback runs at once.
    void PlayShineAnim(const ShineAnimation& anim, Action callback = nullptr);
    Task Shine(const ShineAnimation* anim, Action callback);

    /// What the next opening shows. It takes the rewards away.
    static inline std::optional<std::vector<RewardData>> RewardsData;
    static inline ChestOptions nextOptions;

    ChestOptions options;
    bool clickable = false;
    bool blocksBackKey = false;
    int openings = 0;
    Signal<bool> OnShowRewards;
    std::vector<const ShineAnimation*> shinePlaying;
};

ChestPopUp& BuildChestPopUp(Node& parent);

}  // namespace corvel
