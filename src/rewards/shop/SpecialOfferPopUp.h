#pragma once

#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/json/OrderedMap.h"
#include "game/currency/RewardData.h"
#include "sdk/store/Store.h"
#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

class SpecialOfferPopUp_Animator_Controller;
class SpecialOffer_Reward_Slate;
class Template_Animation_UIPanel;
class Text;
class UnProductedIAP;
struct GEvent_ChestPopUp_Closed;

/// Sells the catalogue's special product. Its rewards pop up one by one; then it can be bought, and then closed.
class SpecialOfferPopUp : public AdvancedPopUp {
public:
    /// By currency key, in the order in which they pop up.
    using Reward_Offer_Dic = OrderedMap<std::string, Ref<SpecialOffer_Reward_Slate>>;

    /// Raised and cleared when the screen has closed, with whether it was shown: after a purchase, once the chest has
    /// closed too. A screen that has nothing to sell closes unseen, inside the call that opens it.
    static inline Signal<bool> OnPopUpClosed;

    Ref<Text> OldPriceText;
    Ref<Text> NewPriceText;
    /// Each is shown only while one of its slates is.
    Ref<Node> TopRow;
    Ref<Node> BottomRow;
    Ref<SpecialOfferPopUp_Animator_Controller> BuyAnimator;
    Reward_Offer_Dic SlatesDic;
    Ref<Template_Animation_UIPanel> AnimPanel;
    /// May be left out, as the game does. Every opening hides it.
    Ref<Node> Debug_Panel;

    void InitializePopUp(const PopUpAdvanceConfig* config) override;
    void ClosePopUp() override;
    void Buy();
    void Debug_UpdateTimesBought() const;

protected:
    void OnDisable() override;

private:
    void ShowPrices(const UnProductedIAP& offer) const;
    void GenerateUI(const std::vector<RewardData>& rewardsToGive);
    /// Shows that currency's slate. Null if it has none.
    SpecialOffer_Reward_Slate* GiveMeSlate(const std::string& key);
    void CloseAllSlate() const;
    void LaunchRewardSlateAnimation(size_t ID);

    void CloseOnPurchase_Listener(const std::string& productId);
    void CloseOnFailed_Listener(const std::string& productId, sdk::PurchaseOutcome reason);
    void ChestClosed_listener(GEvent_ChestPopUp_Closed& payload);
    void StopListeningToStore();

    void Leave(Action after);
    void FinishClosing(bool shown);

    std::vector<Ref<SpecialOffer_Reward_Slate>> Used_Slates;
    bool clickable = false;
    bool closeClickable = false;
};

SpecialOfferPopUp& BuildSpecialOfferPopUp(Node& parent);

}  // namespace corvel
