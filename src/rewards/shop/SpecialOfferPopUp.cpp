/*
 * Runs the special offer's screen from opening to close. An opening picks the product, fills in
 * prices and slates, then plays the enter animation, the slates one after another and the buy
 * button last. The flags `clickable` and `closeClickable` hold back buying and closing until that
 * chain has come far enough. Every way out ends in FinishClosing, which hides the screen and
 * reports whether it was shown; after a purchase that opened a chest, this waits until the chest
 * has closed.
 */
#include "rewards/shop/SpecialOfferPopUp.h"

#include <cmath>

#include <fmt/format.h>

#include "core/remote_config/RemoteConfigManager.h"
#include "core/sound/SoundSystem.h"
#include "core/util/Trace.h"
#include "engine/device/Device.h"
#include "engine/text/Text.h"
#include "game/game_flow/ports/ChestPort.h"
#include "rewards/shop/IAPIds.h"
#include "rewards/shop/SpecialOfferPopUp_Animator_Controller.h"
#include "rewards/shop/SpecialOffer_Reward_Slate.h"
#include "rewards/shop/StoreConnection.h"
#include "services/ads/AdManager_Template.h"
#include "ui/popups/PopUp.h"
#include "ui/widgets/Template_Animation_UIPanel.h"

namespace corvel {
namespace {

// The null result lets a caller log the problem and give up in a single return statement.
std::nullptr_t Refuse(const std::string& problem) {
    Trace::LogError("Special Offer " + problem + " => RemoteConfig SPECIAL_OFFER_IAP: '" + IAPIds::SPECIAL_IAP() + "'");
    return nullptr;
}

/// Null when there is nothing to sell.
const UnProductedIAP* OfferOnSale() {
    // Being offline, or having no store yet, is an ordinary state and passes without a log. The
    // other refusals concern the catalogue or the store's listing, so they are logged.
    if (!Device::IsOnline()) return nullptr;
    const UnProductedIAP* offer = IAPIds::Find(IAPIds::SPECIAL_IAP());
    if (!offer) return Refuse("Not Found");
    if (!StoreConnection::IsReady()) return nullptr;
    // StoreConnection::Start sets both fields, and only for products that the store has returned.
    if (!offer->hasProduct || !offer->initialized) return Refuse("Unavalaible in DevConsole");
    return offer->Rewards().empty() ? Refuse("Have No valid Rewards") : offer;
}

}  // namespace

void SpecialOfferPopUp::InitializePopUp(const PopUpAdvanceConfig* /*config*/) {
    Debug_UpdateTimesBought();
    const UnProductedIAP* offer = OfferOnSale();
    if (!offer) return FinishClosing(false);

    AdManager_Template::Banner_Hide();
    ShowPrices(*offer);
    GenerateUI(offer->Rewards());
    SoundSystem::Play("PopUp_open");
    // A screen opened again may still hold flags from its last showing, so they go down before the
    // animation starts.
    clickable = closeClickable = AndroidBackClosable = false;
    AnimPanel->StartEnterAnimation(Bind(this, [this] { LaunchRewardSlateAnimation(0); }));
}

void SpecialOfferPopUp::ClosePopUp() {
    if (closeClickable) Leave(Bind(this, [this] { FinishClosing(true); }));
}

void SpecialOfferPopUp::Buy() {
    if (!clickable) return;
    if (!StoreConnection::Purchase(IAPIds::SPECIAL_IAP())) return StoreConnection::ShowNotReady();
    // The signals come in a later frame, so listening from here on misses nothing. AddUnique keeps
    // a second tap from registering the listeners twice.
    StoreConnection::OnPurchaseCompleted.AddUnique(this, &SpecialOfferPopUp::CloseOnPurchase_Listener);
    StoreConnection::OnPurchaseFailed.AddUnique(this, &SpecialOfferPopUp::CloseOnFailed_Listener);
}

void SpecialOfferPopUp::Debug_UpdateTimesBought() const {
    if (Debug_Panel) Debug_Panel->SetActive(false);
}

void SpecialOfferPopUp::OnDisable() {
    GEvent_ChestPopUp_Closed::UnregisterListener(this, &SpecialOfferPopUp::ChestClosed_listener);
    StopListeningToStore();
}

void SpecialOfferPopUp::ShowPrices(const UnProductedIAP& offer) const {
    const auto percent = static_cast<float>(RemoteConfigManager::SpecialOfferSettings()->SPECIAL_OFFER_REAL_VALUE_MULT);
    // Rounds up to a whole amount and takes off a cent: 300 percent of 4.99 is 14.97, which
    // becomes 15 and is shown as 14.99.
    const float oldPrice = std::ceil(percent / 100 * static_cast<float>(offer.Price().ToDouble())) - 0.01F;
    OldPriceText->SetText(fmt::format("{:.2f}{}", oldPrice, offer.Iso_Currency()));
    NewPriceText->SetText(offer.Price_string());
}

void SpecialOfferPopUp::GenerateUI(const std::vector<RewardData>& rewardsToGive) {
    CloseAllSlate();
    // An earlier opening may have hidden a row. Both come back here, and the end of the method
    // hides a row without used slates.
    TopRow->SetActive(true);
    BottomRow->SetActive(true);
    Used_Slates.clear();
    // The walk follows SlatesDic and not the reward list, which fixes the order of the pop-ups. A
    // reward without a slate is left out, and of two in the same currency the first is shown.
    for (const auto& [key, slate] : SlatesDic) {
        const auto reward = std::ranges::find(rewardsToGive, key, &RewardData::Currency_Key);
        if (reward == rewardsToGive.end()) continue;
        GiveMeSlate(key)->Initialize(*reward);
        // One without a picture has hidden itself, and its animation would never end.
        if (!slate->GetNode().IsActive()) continue;
        slate->ActivateSlate(false);
        Used_Slates.push_back(slate);
    }
    for (const Ref<Node>& row : {TopRow, BottomRow}) {
        row->SetActive(std::ranges::any_of(Used_Slates, [&](auto& slate) { return slate->GetNode().IsWithin(*row); }));
    }
}

SpecialOffer_Reward_Slate* SpecialOfferPopUp::GiveMeSlate(const std::string& key) {
    const Ref<SpecialOffer_Reward_Slate>* slate = SlatesDic.Find(key);
    if (!slate) return nullptr;
    (*slate)->GetNode().SetActive(true);
    return slate->Get();
}

void SpecialOfferPopUp::CloseAllSlate() const {
    for (const auto& [key, slate] : SlatesDic) slate->GetNode().SetActive(false);
}

// Each slate's end callback starts the next index. With two slates the calls are 0, 1 and 2, and 2
// falls through to the buy button; with no slates, 0 does so at once.
void SpecialOfferPopUp::LaunchRewardSlateAnimation(size_t ID) {
    if (ID < Used_Slates.size()) {
        return Used_Slates[ID]->Fire_Open_Anim(Bind(this, [this, ID] { LaunchRewardSlateAnimation(ID + 1); }));
    }
    // Buying is allowed while the button is still coming in, closing only once it has arrived.
    clickable = true;
    // It may have been bought already.
    BuyAnimator->Fire_Open_Anim(Bind(this, [this] { closeClickable = AndroidBackClosable = clickable; }));
}

void SpecialOfferPopUp::CloseOnPurchase_Listener(const std::string& productId) {
    if (productId != IAPIds::SPECIAL_IAP()) return;
    // A chest that could not open has reported its close already.
    if (!PopUp::IsAdvancedPopUpActive(PopUp::CHEST_ADV_POPUP)) {
        return Leave(Bind(this, [this] { FinishClosing(true); }));
    }
    // The exit animation plays now, but the closing signal is held back for the chest, so Leave
    // gets no step to run afterwards.
    GEvent_ChestPopUp_Closed::RegisterListener(this, &SpecialOfferPopUp::ChestClosed_listener);
    Leave(nullptr);
}

void SpecialOfferPopUp::CloseOnFailed_Listener(const std::string& productId, sdk::PurchaseOutcome /*reason*/) {
    // The screen stays open after a failure, and the next successful start in Buy registers the
    // listeners again.
    if (productId == IAPIds::SPECIAL_IAP()) StopListeningToStore();
}

void SpecialOfferPopUp::ChestClosed_listener(GEvent_ChestPopUp_Closed& /*payload*/) {
    FinishClosing(true);
}

void SpecialOfferPopUp::StopListeningToStore() {
    StoreConnection::OnPurchaseCompleted.RemoveAll(this);
    StoreConnection::OnPurchaseFailed.RemoveAll(this);
}

// Both flags go down first, so a tap during the exit animation can neither buy nor start a second
// exit. `after` runs last, once the slates are hidden and the animators' flags are lowered for the
// next opening.
void SpecialOfferPopUp::Leave(Action after) {
    StopListeningToStore();
    clickable = closeClickable = false;
    SoundSystem::Play("PopUp_close");
    AnimPanel->StartExitAnimation(Bind(this, [this, after = std::move(after)] {
        for (const auto& slate : Used_Slates) slate->DismissAnimation();
        CloseAllSlate();
        BuyAnimator->DissmissAnimation();
        Call(after);
    }));
}

void SpecialOfferPopUp::FinishClosing(bool shown) {
    // Hiding comes before the signal, so a listener runs after the screen has been told to go.
    Hide();
    OnPopUpClosed.RaiseAndClear(shown);
}

}  // namespace corvel
