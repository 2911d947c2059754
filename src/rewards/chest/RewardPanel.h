#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/events/GEvent.h"
#include "engine/base/Color.h"
#include "engine/draw/Sprite.h"
#include "game/currency/RewardData.h"
#include "ui/kit/Place.h"

namespace corvel {

class Ad_Video_Rewarded;
class Graphic;
class Image;
class TButton;
class Text;
struct Roulette_Loot;

/// What the two events of an offer tell.
struct RewardedOfferFacts {
    bool ThrowAnalytics = true;
    std::string origin;
    int levelID = 0;
    /// The roulette's table, for an offer made there.
    std::optional<int> RouletteID;
};

struct GEvent_RewardedOptionGaveToPlayer : GEvent<GEvent_RewardedOptionGaveToPlayer>, RewardedOfferFacts {};
struct GEvent_PlayerWatchedRewarded : GEvent<GEvent_PlayerWatchedRewarded>, RewardedOfferFacts {};

/// Two buttons inside another screen: take the normal amount, or watch a video for the bigger one. It pays nothing
/// itself, and answers an offer at most once. Switching it off withdraws the offer.
class RewardPanel : public Component {
public:
    using Answer = std::function<void(int amount, bool watched)>;
    using RewardAnswer = std::function<void(const RewardData&, bool watched)>;
    using LootAnswer = std::function<void(const Roulette_Loot&, bool watched)>;

    Ref<TButton> RewardedButton;
    Ref<TButton> NormalButton;
    /// The screen's other buttons, which are off whenever the panel's own are.
    std::vector<Ref<TButton>> ExtraInteractableButtons;
    Ref<TButton> BackPopUpButton;

    // Any of these may be left out.
    Ref<Text> RewardAmountText, NormalAmountText;
    Ref<Image> CurrencyImage_Normal, CurrencyImage_Rewarded;
    /// What the normal button says when it takes an amount, and when it only goes on.
    Ref<Node> Normal_Claim_GO, Normal_Continue_GO;
    /// Shown while a video loads, and otherwise.
    Ref<Node> UILoadingGO, UINotLoading;
    std::vector<Ref<Graphic>> UI_To_greyout, UI_To_greyout_dark;
    Color GreyColor, GreyColor_Dark;

    /// The ad unit of an offer without a normal amount.
    std::string RewardAlias = "default";
    /// Enlarges the pictures of the roulette's prizes in these currencies.
    bool UseAdjust = false;
    float AdjustFactor = 1.3F;
    std::vector<std::string> AdjustOn;
    std::string Analytics_Origin = "Chest";

    Signal<> OnRewardedClicked, OnNormalClicked, OnVideoError;
    Signal<> UI_Loading, UI_NotLoading;

    // Offers of two amounts, with a key of the image dictionary or a picture.
    void Initialize(int normalAmount, int rewardAmount, Answer callback, const std::string& CurrencySprite_key,
                    const std::string& analyticsOrigin);
    void Initialize(int normalAmount, Answer callback, const std::string& CurrencySprite_key,
                    const std::string& analyticsOrigin);
    void Initialize(int normalAmount, int rewardAmount, Answer callback, const std::string& analyticsOrigin,
                    const SpritePtr& CurrencySprite = nullptr);
    /// A prize of the roulette.
    void Initialize(const Roulette_Loot& sliceData, int rouletteID, LootAnswer callback,
                    const std::string& analyticsOrigin);
    /// The video or nothing.
    void Initialize(int rewardAmount, Answer callback, const std::string& analyticsOrigin,
                    const SpritePtr& CurrencySprite = nullptr);
    /// Two amounts if the video's is the bigger one, and else the video or nothing.
    void Initialize(const RewardData& data, RewardAnswer callback, const std::string& analyticsOrigin,
                    const SpritePtr& CurrencySprite = nullptr);

    void NormalClicked();
    void RewardButtonClicked();
    /// Ends the offer without an answer.
    void Withdraw();

    bool interactable() const { return buttonsOn; }
    /// Offline the buttons stay on, whatever is asked.
    void SetInteractable(bool active);

protected:
    void OnDisable() override { Withdraw(); }

private:
    struct Offer {
        int normalAmount = 0;
        int rewardAmount = 0;
        bool videoOnly = false;
        std::optional<int> RouletteID;
        Answer callback;
    };

    static SpritePtr Picture(const std::string& key);
    void Begin(Offer next, const std::string& origin, const SpritePtr& sprite);
    void ClosePanel(int amount, bool wasRewarded);
    template <class Event>
    void Announce(const char* description) const;

    void Subscribe();
    void UnSubscribe();
    Task ShowWhenLoaded();
    void FailVideo();
    void AdClosed_Listener();
    void Rewarded_Listener();
    void Set_UI_Loading_Listener();
    void Set_UI_NotLoading_Listener();
    void ShowLoading(bool loading);
    void SwitchButtons(bool on);

    Offer offer;
    Ref<Ad_Video_Rewarded> myRewarded;
    TaskHandle waiting;
    bool userRewarded = false;
    bool buttonsOn = true;
    /// The graphics that are grey, with their own colours.
    std::vector<std::pair<Ref<Graphic>, Color>> oldColors;
};

/// Whether the normal button of an offer of two amounts takes its amount, or is a refusal that shows none.
enum class NormalChoice { Claim, Refusal };

/// The panel in the game's look, 700 by 330: "WatchVideo" above, and "Claim" or "Decline" below. They come in one after
/// the other whenever the panel is switched on, and a video that fails shows a toast.
RewardPanel& AddRewardPanel(Node& parent, const kit::Place& place, NormalChoice choice = NormalChoice::Claim);
inline const Vec2 rewardPanelSize{700, 330};

}  // namespace corvel
