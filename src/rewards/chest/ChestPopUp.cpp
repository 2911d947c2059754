/*
 * Pays a chest's rewards when asked to, then shows them in a pop-up that its own animation drives.
 * A request leaves rewards and options in static fields, and the next opening takes them from
 * there, so the request has to come first. After that, control passes between flags and clip
 * events: `OpenChest` sets "Open", the clips call the `ANIMATOR_` methods that reveal the slates,
 * and `Collect` clears the flag, which leads to the exit clip and `ClosePopUp`. `FinishClosing`
 * ends each showing by giving back the back key and announcing the close.
 */
#include "rewards/chest/ChestPopUp.h"

#include <algorithm>

#include "core/image_dictionary/ImageDictionary.h"
#include "core/localization/Localization.h"
#include "core/sound/SoundSystem.h"
#include "core/util/Trace.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "game/currency/CurrencyUI.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/ports/AdsPort.h"
#include "play/hints/UIHint.h"
#include "rewards/chest/PopUpReward_Slate.h"
#include "ui/input/TButton.h"
#include "ui/popups/PopUp.h"
#include "ui/widgets/FadeCanvas.h"

namespace corvel {
namespace {

constexpr size_t mostRewards = 5;
constexpr float fadeSeconds = 0.5F;
constexpr float counterRollSeconds = 0.5F;

/// False when there are none.
bool MoveCoinsToFront(std::vector<RewardData>& rewards) {
    const auto coins = std::ranges::find(rewards, RewardData::COINS_CURR_KEY, &RewardData::Currency_Key);
    if (coins == rewards.end()) return false;
    // The coins move to the front and the rest keep their order: gems, key, coins, hint becomes
    // coins, gems, key, hint.
    std::rotate(rewards.begin(), coins, coins + 1);
    return true;
}

}  // namespace

// Rewards and options are stored before the pop-up is launched, since the opening reads them.
// Without `LaunchPopUp` they wait for the next opening, and a second call before then replaces
// them. Payment covers the whole list, even what exceeds the slates on show.
void ChestPopUp::SetChest_Normal(const std::vector<RewardData>& data, const ChestOptions& options) {
    RewardsData = data;
    nextOptions = options;
    if (options.GiveCurrencyToPlayer) RewardData::GiveRewardsToPlayer(data, options.instantReward);
    if (options.LaunchPopUp) PopUp::ShowAdvancedPopUp(CHEST_ADV_POPUP);
}

void ChestPopUp::SetChest_ThankYou(const std::vector<RewardData>& data, bool instantReward) {
    SetChest_Normal(data, {.Title_Key = REWARD_TITLE_KEY_MARKET, .instant = true, .instantReward = instantReward});
}

void ChestPopUp::OnEnable() {
    for (const auto* shine : {&TopShineAnim, &ChestShineAnim, &ButtonShineAnim, &FinalChestShineAnim}) shine->Rewind();
    clickable = false;
}

void ChestPopUp::InitializePopUp(const PopUpAdvanceConfig* /*config*/) {
    // A purchase may complete while another chest is on show, of which nothing must linger.
    StopAllTasks();
    // A stopped sweep never reaches the line that removes it from this list, and an entry left
    // behind would keep that shine from playing again.
    shinePlaying.clear();
    OnShowRewards.Clear();
    ++openings;
    // A copy, so a request made during this showing changes only the next one.
    options = nextOptions;

    StartAnimation();
    clickable = false;
    if (options.handleAndroidBack) BlockBackKey(true);
    AdsPort::Current().Banner_Hide();
    openedChest->SetEnabled(false);
    closedChest->SetEnabled(true);
    reclaimButton->GetNode().SetActive(true);
    ShowTitle();
    for (const Slates* layout : {&Q1_Slates, &Q2_Slates, &Q3_Slates, &Q4_Slates, &Q5_Slates, &Q2v_Slates}) {
        for (const auto& slate : *layout) slate->GetNode().SetActive(false);
    }
    // With both flags set, the entrance runs straight into the opening clip. With both clear, the
    // chest waits for a tap.
    MainAnimator->SetBool("Open", options.instant);
    MainAnimator->SetBool("Instant", options.instant);

    if (!ShowChestPicture() || !LayOutRewards()) return ClosePopUp();
    clickable = true;
}

void ChestPopUp::StartAnimation() {
    MainAnimator->Play("enter");
    const Ref<FadeCanvas> fade = options.fullScreen ? FadeCanvas::i() : nullptr;
    // Under a full-screen fade the entrance is held at speed 0 until the fade ends, or it would
    // play out half hidden. Without a fade it runs at once.
    MainAnimator->SetSpeed(fade ? 0 : 1);
    if (fade) fade->FadeTo(1, 0, fadeSeconds, Bind(this, [this] { MainAnimator->SetSpeed(1); }));
}

void ChestPopUp::ShowTitle() const {
    if (Localization::KeyExists(options.Title_Key)) return title->SetText(Localization::Translate(options.Title_Key));
    title->SetText("REWARD");
    Trace::LogError("ChestPopup: the Localization Key " + options.Title_Key + " Does not exists on the CSV");
}

bool ChestPopUp::ShowChestPicture() const {
    const SpritePtr closed = ImageDictionary::GetImage(options.Image_Key);
    if (!closed) return false;
    const SpritePtr opened = ImageDictionary::GetImage(options.Image_Key + "_open");
    closedChest->SetSprite(closed);
    // A chest without an "_open" picture stays closed in looks but still works. Only a missing
    // closed picture stops the showing.
    openedChest->SetSprite(opened ? opened : closed);
    return true;
}

bool ChestPopUp::LayOutRewards() {
    MainAnimator->SetBool("Claim", true);
    // Taking the rewards out of the static field keeps a later opening from showing them again.
    std::optional<std::vector<RewardData>> rewards = std::exchange(RewardsData, std::nullopt);
    if (!rewards || rewards->empty()) {
        Trace::LogError(rewards ? "ChestPopup: Amount of Data is 0!" : "ChestPopup: We have No data!");
        return false;
    }
    if (rewards->size() > mostRewards) {
        Trace::LogError("ChestPopup: We got more rewards than we can show!, we will only show the first 5 rewards!");
    }

    const size_t count = std::min(rewards->size(), mostRewards);
    // The coins are moved before the list is cut to five, so they are on show wherever they stood.
    // Of seven rewards with coins last, the slates show the coins and the first four others.
    const Slates& layout = LayoutFor(count, MoveCoinsToFront(*rewards));
    if (layout.size() < count) {
        Trace::LogErrorFormat(
            "ChestPopUp: La lista de Q{0}_Slates no está lo suficientemente llena para albergar a {0} Rewards", count);
        return false;
    }
    for (size_t index = 0; index < count; ++index) {
        PopUpReward_Slate& slate = *layout[index];
        slate.GetNode().SetActive(true);
        slate.Initialize((*rewards)[index]);
        // The slate stays unseen until the opening clip raises this signal.
        OnShowRewards.Add(&slate, &PopUpReward_Slate::ActivateSlate);
    }
    return true;
}

const ChestPopUp::Slates& ChestPopUp::LayoutFor(size_t count, bool hasCoins) const {
    // The count is between 1 and 5 here: `LayOutRewards` turns away an empty list and caps a long
    // one.
    switch (count) {
        case 1: return Q1_Slates;
        case 2: return hasCoins ? Q2v_Slates : Q2_Slates;
        case 3: return Q3_Slates;
        case 4: return Q4_Slates;
        default: return Q5_Slates;
    }
}

void ChestPopUp::OpenChest() {
    // A tap during the entrance counts too: the flag stays set until the clip has ended. Further
    // taps are ignored.
    if (!clickable) return;
    MainAnimator->SetBool("Open", true);
    clickable = false;
}

void ChestPopUp::Collect() {
    MainAnimator->SetBool("Open", false);
    clickable = false;
}

void ChestPopUp::ANIMATOR_ShowRewards() {
    openedChest->SetEnabled(false);
    closedChest->SetEnabled(false);
    // The slates receive false as `VideoAd_watched`, so they show the plain amount. Clearing the
    // signal lets each reveal happen once.
    OnShowRewards.RaiseAndClear(false);
}

void ChestPopUp::ANIMATOR_PlaySound() {
    SoundSystem::Play("chest");
}

void ChestPopUp::ANIMATOR_Rewards_Opened() {
    After(Seconds(WaitAfterOpened), [this] { Collect(); });
}

void ChestPopUp::Animator_ShowFinalChestAnimation() {
    openedChest->SetEnabled(true);
    closedChest->SetEnabled(false);
    PlayShineAnim(FinalChestShineAnim);
}

void ChestPopUp::PlayShineAnim(const ShineAnimation& anim, Action callback) {
    // Sweeps are told apart by address, which works because the animations are members of this
    // pop-up.
    if (std::ranges::count(shinePlaying, &anim) > 0) return Call(callback);
    Start(Shine(&anim, std::move(callback)));
}

Task ChestPopUp::Shine(const ShineAnimation* anim, Action callback) {
    shinePlaying.push_back(anim);
    if (anim->ShineImage) co_await anim->Sweep();
    // Removed before the callback runs, so the callback can start the same shine again.
    std::erase(shinePlaying, anim);
    Call(callback);
}

void ChestPopUp::ClosePopUp() {
    const Ref<FadeCanvas> fade = options.fullScreen ? FadeCanvas::i() : nullptr;
    if (!fade) return FinishClosing();
    fade->FadeTo(0, 1, fadeSeconds, Bind(this, &ChestPopUp::FinishClosing));
}

void ChestPopUp::FinishClosing() {
    // A listener may open the next chest, or a screen that blocks the back key in its turn.
    const int opening = openings;
    const bool checksInterstitial = options.interstitialCheck;
    // Released before the event is fired. Doing it afterwards would undo a block that a listener
    // has just set.
    if (blocksBackKey) BlockBackKey(false);

    GEvent_ChestPopUp_Closed closed;
    closed.Description = "ChestPopUp: Closed";
    closed.FireEvent();

    if (checksInterstitial) AdsPort::Current().SetIntCheckScene("GAMEPLAY", true, false);
    UIHint::ForceUpdateAllInstance();
    CurrencyUI::UpdateAndAnimate_AllInstances(counterRollSeconds);
    if (opening == openings) Hide();
}

void ChestPopUp::BlockBackKey(bool block) {
    blocksBackKey = block;
    if (const auto flow = GameFlow_Template::i()) flow->NoAndroidBack = block;
}

}  // namespace corvel
