/*
 * Offers a reward with or without a video and gives its owner one answer. Every `Initialize` ends
 * in `Begin`, which drops the previous offer, listens to the rewarded ad and fills in the buttons.
 * A click on the video button waits for the ad to load and shows it, and the ad's events then lead
 * to `ClosePanel` or give the buttons back. `offer.callback` doubles as the state: while it is
 * set, the offer is open, and once it is empty, clicks do nothing.
 */
#include "rewards/chest/RewardPanel.h"

#include <algorithm>

#include "core/image_dictionary/ImageDictionary.h"
#include "core/util/Trace.h"
#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/level/LevelController.h"
#include "game/session/LevelSession.h"
#include "rewards/roulette/LootRules.h"
#include "services/ads/AdManager_Template.h"
#include "services/ads/Ad_Video_Rewarded.h"
#include "ui/input/TButton.h"

namespace corvel {
namespace {

// Seconds a click waits for a video to load before it counts as failed.
constexpr float longestWait = 4;

int LevelOfOffer() {
    const auto flow = GameFlow_Template::i();
    const auto session = flow ? flow->CurrentSession : nullptr;
    // The level being played, or the last known one when there is no session or the session is
    // still marked new.
    return session && !session->NewSession ? session->Parameters().ID : LevelController::LastIDLevel;
}

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

/// Has an answer pass on what was offered in place of the amount.
template <class Subject>
RewardPanel::Answer AnswerWith(const Subject& subject, std::function<void(const Subject&, bool)> callback) {
    // The subject is copied into the answer, so it may be gone by the time the player decides. The
    // amount is dropped because the subject carries its own.
    return
        [subject, callback = std::move(callback)](int /*amount*/, bool watched) { Call(callback, subject, watched); };
}

}  // namespace

void RewardPanel::Initialize(int normalAmount, int rewardAmount, Answer callback, const std::string& CurrencySprite_key,
                             const std::string& analyticsOrigin) {
    Initialize(normalAmount, rewardAmount, std::move(callback), analyticsOrigin, Picture(CurrencySprite_key));
}

void RewardPanel::Initialize(int normalAmount, Answer callback, const std::string& CurrencySprite_key,
                             const std::string& analyticsOrigin) {
    // One amount for both choices: the video pays no more than the normal button.
    Initialize(normalAmount, normalAmount, std::move(callback), CurrencySprite_key, analyticsOrigin);
}

void RewardPanel::Initialize(int normalAmount, int rewardAmount, Answer callback, const std::string& analyticsOrigin,
                             const SpritePtr& CurrencySprite) {
    Begin({.normalAmount = normalAmount, .rewardAmount = rewardAmount, .callback = std::move(callback)},
          analyticsOrigin, CurrencySprite);
}

void RewardPanel::Initialize(const Roulette_Loot& sliceData, int rouletteID, LootAnswer callback,
                             const std::string& analyticsOrigin) {
    const RewardData prize = loot::Reward(sliceData).value_or(RewardData());
    const float adjust = UseAdjust && std::ranges::count(AdjustOn, prize.Currency_Key) > 0 ? AdjustFactor : 1;
    for (const auto& image : {CurrencyImage_Normal, CurrencyImage_Rewarded}) {
        // Set for each prize, to 1 where no adjustment applies, so the scale of the last prize
        // does not stay.
        if (image) image->GetNode().SetScale(adjust);
    }
    Begin({.normalAmount = prize.Amount,
           .rewardAmount = prize.VideoRewarded_Amount,
           .RouletteID = rouletteID,
           .callback = AnswerWith(sliceData, std::move(callback))},
          analyticsOrigin, Picture(prize.RewardSprite_Key));
}

void RewardPanel::Initialize(int rewardAmount, Answer callback, const std::string& analyticsOrigin,
                             const SpritePtr& CurrencySprite) {
    Begin({.rewardAmount = rewardAmount, .videoOnly = true, .callback = std::move(callback)}, analyticsOrigin,
          CurrencySprite);
}

void RewardPanel::Initialize(const RewardData& data, RewardAnswer callback, const std::string& analyticsOrigin,
                             const SpritePtr& CurrencySprite) {
    Answer answer = AnswerWith(data, std::move(callback));
    // A video that pays more gives two choices: 50 plain or 100 with the video. With 50 and 50, or
    // no video amount, the 50 are offered for the video alone.
    if (data.Amount < data.VideoRewarded_Amount) {
        Initialize(data.Amount, data.VideoRewarded_Amount, std::move(answer), analyticsOrigin, CurrencySprite);
    } else {
        Initialize(data.Amount, std::move(answer), analyticsOrigin, CurrencySprite);
    }
}

SpritePtr RewardPanel::Picture(const std::string& key) {
    SpritePtr sprite = ImageDictionary::GetImage(key);
    // A missing picture is logged and comes back null, and `Begin` then leaves the images as they
    // were.
    if (!sprite) Trace::LogError("RewardPanel => No se encuentra el valor de " + key + " en el imageDictionary");
    return sprite;
}

void RewardPanel::Begin(Offer next, const std::string& origin, const SpritePtr& sprite) {
    // Comes first for two reasons: it must unsubscribe from the old ad before `myRewarded`
    // changes, and it empties `offer.callback`, which would wipe out the new offer's answer.
    Withdraw();
    offer = std::move(next);
    if (!offer.videoOnly) userRewarded = false;
    Analytics_Origin = origin;
    myRewarded = AdManager_Template::GetRewarded(offer.videoOnly ? RewardAlias : "default");
    if (myRewarded) {
        // Subscribed before the load is requested, so that its start is not missed.
        Subscribe();
        myRewarded->LoadAd(false);
    }

    SetShown(Normal_Claim_GO, !offer.videoOnly);
    SetShown(Normal_Continue_GO, offer.videoOnly);
    const int shownAsNormal = offer.videoOnly ? offer.rewardAmount : offer.normalAmount;
    if (NormalAmountText) NormalAmountText->SetText(std::to_string(shownAsNormal));
    if (RewardAmountText) RewardAmountText->SetText(std::to_string(offer.rewardAmount));
    for (const auto& image : {CurrencyImage_Normal, CurrencyImage_Rewarded}) {
        if (image && sprite) image->SetSprite(sprite);
    }
    // Sent last, since the event takes its origin and roulette from the fields set above.
    Announce<GEvent_RewardedOptionGaveToPlayer>("RP: Player saw the option for a rewarded");
}

template <class Event>
void RewardPanel::Announce(const char* description) const {
    Event event;
    event.Description = description;
    event.origin = Analytics_Origin;
    event.levelID = LevelOfOffer();
    event.RouletteID = offer.RouletteID;
    event.FireEvent();
}

void RewardPanel::Subscribe() {
    // Each listener is registered under this panel, which lets `UnSubscribe` remove them without
    // touching those of others.
    myRewarded->OnRewardedStartedLoading.Add(this, [this](auto&...) { Set_UI_Loading_Listener(); });
    myRewarded->OnRewardedStoppedLoading.Add(this, [this](auto&...) { Set_UI_NotLoading_Listener(); });
    myRewarded->OnRewardedClosed.Add(this, [this](auto&...) { AdClosed_Listener(); });
    myRewarded->OnRewardedUserEarnedReward.Add(this, [this](auto&...) { Rewarded_Listener(); });
    myRewarded->OnRewardedFailedToShow.Add(this, [this](auto&...) { FailVideo(); });
}

void RewardPanel::UnSubscribe() {
    if (!myRewarded) return;
    myRewarded->OnRewardedStartedLoading.RemoveAll(this);
    myRewarded->OnRewardedStoppedLoading.RemoveAll(this);
    myRewarded->OnRewardedClosed.RemoveAll(this);
    myRewarded->OnRewardedUserEarnedReward.RemoveAll(this);
    myRewarded->OnRewardedFailedToShow.RemoveAll(this);
}

void RewardPanel::RewardButtonClicked() {
    if (!offer.callback) return;
    userRewarded = false;
    if (myRewarded) myRewarded->LoadAd(false);
    // Without an ad or a connection the click fails at once instead of after the full wait.
    if (!myRewarded || !Device::IsOnline()) return FailVideo();

    SwitchButtons(false);
    OnRewardedClicked.Raise();
    // A load that fails turns the buttons on again while the last wait is still running.
    waiting.Stop();
    waiting = Start(ShowWhenLoaded());
}

Task RewardPanel::ShowWhenLoaded() {
    // An ad that is ready is shown without waiting a frame. Otherwise frame times add up to the
    // limit of 4 seconds, about 200 frames at 0.02 each.
    for (float waited = 0; !myRewarded->isLoaded(); waited += Time::Delta()) {
        if (waited >= longestWait) co_return FailVideo();
        co_await NextFrame();
    }
    // The end of loading has switched the buttons on through its listener. They go off again
    // before the video covers the screen.
    SwitchButtons(false);
    myRewarded->Show();
}

void RewardPanel::FailVideo() {
    SwitchButtons(true);
    OnVideoError.Raise();
}

void RewardPanel::AdClosed_Listener() {
    // Closed early, the video earns nothing and the player may choose again. After a reward,
    // `ClosePanel` takes care of the buttons.
    if (!userRewarded) SwitchButtons(true);
}

void RewardPanel::Rewarded_Listener() {
    userRewarded = true;
    Announce<GEvent_PlayerWatchedRewarded>("RP: Player Watched a rewarded fully");
    // The answer waits a frame because `ClosePanel` removes the listeners of this very signal,
    // which is still being raised here.
    After(NextFrame(), [this] { ClosePanel(offer.rewardAmount, true); });
}

void RewardPanel::NormalClicked() {
    if (!offer.callback) return;
    userRewarded = false;
    OnNormalClicked.Raise();
    ClosePanel(offer.normalAmount, false);
}

void RewardPanel::ClosePanel(int amount, bool wasRewarded) {
    // Taking the callback out first means an offer is answered once, even if a click and a reward
    // both arrive.
    const Answer callback = std::exchange(offer.callback, nullptr);
    if (!callback) return;
    Set_UI_NotLoading_Listener();
    Withdraw();
    // Called last, because the owner may start a new offer from inside it, and a `Withdraw` after
    // that would cancel it.
    callback(amount, wasRewarded);
}

// Cancels the offer without an answer: a running wait stops and the ad is no longer heard. It
// leaves the buttons on, so an owner that wants them off must switch them afterwards.
void RewardPanel::Withdraw() {
    offer.callback = nullptr;
    StopAllTasks();
    UnSubscribe();
    ShowLoading(false);
    SwitchButtons(true);
}

void RewardPanel::Set_UI_Loading_Listener() {
    UI_Loading.Raise();
    ShowLoading(true);
}

void RewardPanel::Set_UI_NotLoading_Listener() {
    UI_NotLoading.Raise();
    SetInteractable(true);
    ShowLoading(false);
}

void RewardPanel::ShowLoading(bool loading) {
    // The old colours are put back before any are saved. Otherwise a second start of loading would
    // save the grey as the original, and the graphics would stay grey.
    for (const auto& [graphic, color] : std::exchange(oldColors, {})) graphic->SetColor(color);
    const auto grey = [this](const std::vector<Ref<Graphic>>& graphics, Color color) {
        for (const Ref<Graphic>& graphic : graphics) {
            oldColors.emplace_back(graphic, graphic->GetColor());
            graphic->SetColor(color);
        }
    };
    if (loading) {
        grey(UI_To_greyout, GreyColor);
        grey(UI_To_greyout_dark, GreyColor_Dark);
    }
    SetShown(UILoadingGO, loading);
    SetShown(UINotLoading, !loading);
}

void RewardPanel::SetInteractable(bool active) {
    // Offline the buttons stay on even when asked to go off, so a request to disable them works
    // only with a connection.
    SwitchButtons(active || !Device::IsOnline());
}

void RewardPanel::SwitchButtons(bool on) {
    buttonsOn = on;
    // Works on a copy, so the fixed buttons are not added to the extra ones at every call. A panel
    // may lack some of them, hence the check for null.
    std::vector buttons = ExtraInteractableButtons;
    buttons.insert(buttons.end(), {RewardedButton, NormalButton, BackPopUpButton});
    for (const Ref<TButton>& button : buttons) {
        if (button) button->SetInteractable(on);
    }
}

}  // namespace corvel
