/*
 * Runs a hint button from the tap to the payment. A tap passes the tutorial, cooldown and popup
 * checks, then asks the behaviour for a hint, and one of two callbacks pays for it once it reports
 * success. Prices and sale marks are recomputed from the wallet, the profile and the rotating sale
 * on each refresh, so no price is stored here. Since the sale counters are shared between buttons,
 * a purchase refreshes them all through a static signal.
 */
#include "play/hints/UIHint.h"

#include <cmath>

#include <fmt/format.h>

#include "core/events/CommonEvents.h"
#include "core/localization/Localization.h"
#include "core/remote_config/RemoteConfigManager.h"
#include "core/sound/SoundSystem.h"
#include "core/util/Trace.h"
#include "engine/animation/Animator.h"
#include "engine/device/Device.h"
#include "engine/text/Text.h"
#include "game/currency/CurrencyManager.h"
#include "game/game_flow/level/InGameUIController_Template.h"
#include "game/game_flow/level/LevelController.h"
#include "game/game_flow/ports/AdsPort.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "game/session/SessionEvents.h"
#include "play/PlayEvents.h"
#include "play/VideoCoins.h"
#include "play/hints/HintBehaviour.h"
#include "play/hints/RotatoryHintManager.h"
#include "play/tutorials/TutorialManager.h"
#include "ui/input/TButton.h"
#include "ui/popups/PopUp.h"
#include "ui/toasts/Toast.h"
#include "ui/tutorial/Tutorial.h"

namespace corvel {
namespace {

// Counted from the tap, not from the moment the behaviour has given the hint.
constexpr float cooldownSeconds = 0.55F;
constexpr float chargeSeconds = 0.5F;

// A fraction of the price: 0.25 takes a quarter off. It is asked for only during the rotating
// sale, which cannot be on without settings.
float Discount() {
    return RemoteConfigManager::RotatorySettings()->HintDiscount();
}

// Accepts null, because many parts of the button are optional.
void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void OfferCoins() {
    // Any value but 0 opens the shop, online or not. The connection matters only for the video.
    if (RemoteConfigManager::GamePlaySettings()->NO_COINS_BEHAVIOUR != 0) {
        InGameUIController_Template::OpenShop();
    } else if (Device::IsOnline()) {
        VideoCoins::Current().OfferForHint();
    } else {
        Toast::ShowToast(Localization::Translate("<NOINTERNET>"));
    }
}

}  // namespace

int UIHint::MoneyCost() const {
    const int cost = CurrencyManager::i()->GetCost(Type);
    if (cost == 0 && Type != CurrencyManager::BEES) {
        Trace::LogError("UIHint: Error when reaching for " + Type + " Cost");
    }
    // Half-price uses go before the rotating sale, and the two reductions are not combined. The
    // division drops the fraction, so 25 becomes 12.
    if (Profile::instance()->hintSalesCounter > 0) return cost / 2;
    // Rounded down in the player's favour: a cost of 50 with a discount of 0.25 gives 37.5, and
    // the price is 37.
    if (isRotatorySale()) return static_cast<int>(std::floor((1 - Discount()) * static_cast<float>(cost)));
    return cost;
}

bool UIHint::isRotatorySale() const {
    // The kind on sale stays the same for the whole window, so the purchases left must be checked
    // as well.
    return RotatoryHintManager::GetCurrentRotateHint() == Type && RotatoryHintManager::IsCurrentRotateHintAvalaible();
}

void UIHint::Hint() {
    // This goes first, because the hint tutorial is itself active and the next line would turn the
    // tap away.
    if (TakeTutorialHint()) return;
    if (activeCD || PopUp::IsAnyPopUpActive() || Tutorial::IsAnyTutorialActive()) return;
    StartCooldown();

    const auto wallet = CurrencyManager::i();
    // An owned hint is spent before coins are considered, whatever the sale.
    if (wallet->GetCurrency(Type) > 0) {
        // Payment waits for the callback, so a hint that the behaviour does not give costs
        // nothing.
        myBehaviour->DoHintAction(Type, Bind(this, &UIHint::AfterInventoryHint));
    } else if (MoneyCost() <= wallet->GetCurrency(CurrencyManager::MONEY)) {
        myBehaviour->DoHintAction(Type, Bind(this, &UIHint::AfterBuyAHint));
    } else {
        OfferCoins();
    }
}

bool UIHint::TakeTutorialHint() {
    // While the flag is set, a further tap falls through to the checks in Hint, which reject it as
    // long as a tutorial is active.
    if (Type != CurrencyManager::HINT || tutorialHintTaken) return false;
    Tutorial* tutorial = Tutorial::GetTutorial(TutorialManager::hintTutorial);
    if (!tutorial || !tutorial->isActive()) return false;

    tutorialHintTaken = true;
    // No callback is passed, so the tutorial's hint is free.
    myBehaviour->DoHintAction(Type, nullptr);
    tutorial->FinishTutorial(Bind(this, [this] { tutorialHintTaken = false; }));
    // AnnounceTaken is not reached on this path, so the sound is played here.
    SoundSystem::Play("Hint");
    AdsPort::Current().Banner_Show();
    return true;
}

void UIHint::StartCooldown() {
    activeCD = true;
    After(Seconds(cooldownSeconds), [this] {
        myButton->SetInteractable(true);
        activeCD = false;
    });
}

void UIHint::AfterBuyAHint(bool taken) {
    if (!taken) return UpdateHintUI();
    AnnounceTaken();

    // Counting the use may end the sale, and the player pays the price that was shown.
    const int charge = MoneyCost();
    // This comes after the price is read: on the last discounted purchase, counting the use first
    // would bring back the full price.
    if (isRotatorySale()) RotatoryHintManager::RotatoryHintTaken();
    CurrencyManager::i()->RemoveCurrency_UpdateUIAnimate(CurrencyManager::MONEY, charge, true, chargeSeconds);
    // The same order matters here. With one half-price use left and a cost of 50, the charge is
    // 25; lowering the counter first would have made it 50.
    if (const auto profile = Profile::instance(); profile->hintSalesCounter > 0) --profile->hintSalesCounter;
    // The other buttons show prices that depend on the same counters.
    ForceUpdateAllInstance();
}

void UIHint::AfterInventoryHint(bool taken) {
    if (taken) {
        AnnounceTaken();
        CurrencyManager::i()->RemoveCurrency_UpdateUIInstant(Type, 1);
    }
    UpdateHintUI();
}

void UIHint::AnnounceTaken() const {
    GEvent_Controller_HintTaken{.Hint_Type = Type}.FireEvent();
    if (!SoundAlias.empty()) SoundSystem::Play(SoundAlias);
}

void UIHint::UpdateHintUI() {
    const bool unlocked = myBehaviour->isUnlocked();
    Show(HintPanelObject, unlocked);
    Show(lockedLook, !unlocked);

    const int amount = CurrencyManager::i()->GetCurrency(Type);
    const bool owned = amount > 0;
    myBehaviour->UpdateUI(amount);
    // An owned hint is what the next tap would spend, so the sale stays hidden until none are
    // left.
    ShowSale(!owned && isRotatorySale());
    Show(CoinObject, !owned);
    Show(xTextObject, owned);
    if (_hintCostText) {
        // The text is only part of the price tag, so its parent is switched to take the whole tag
        // along.
        _hintCostText->GetNode().Parent()->SetActive(!owned);
        if (!owned) _hintCostText->SetText(std::to_string(MoneyCost()));
    }
    if (_hintsCounterText) {
        _hintsCounterText->SetText(std::to_string(owned ? amount : Profile::instance()->hintSalesCounter));
    }
}

void UIHint::ShowSale(bool onSale) const {
    if (SaleBackGO) SaleBackGO->SetEnabled(onSale);
    // Without the text the badge is not touched either.
    if (!SaleText) return;
    // A discount of 0.25 is written as "-25%".
    if (onSale) SaleText->SetText(fmt::format("-{}%", static_cast<int>(std::floor(Discount() * 100))));
    Show(saleBadge ? saleBadge : Ref<Node>(SaleText->GetNode()), onSale);
}

void UIHint::SetHintSales(GEvent_RoulettePopUp_HintSales& data) {
    Profile::instance()->hintSalesCounter += data.amount;
    UpdateHintUI();
    if (data.animated) animator->Play("shake");
}

void UIHint::OnEnable() {
    GEvent_Data_WordIsCorrect::RegisterListener(this, &UIHint::OnWordIsCorrect);
    GEvent_Currency_AddedCurrency::RegisterListener(this, &UIHint::OnAddedCurrency);
    GEvent_StartTutorial::RegisterListener(this, &UIHint::OnStartTutorial);
    GEvent_RoulettePopUp_HintSales::RegisterListener(this, &UIHint::SetHintSales);
    UpdateAllInstancesAction.Add(this, &UIHint::UpdateHintUI);
    // UpdateHintUI asks the behaviour whether it is unlocked, so it is initialised first. The
    // behaviour must be assigned before the button is enabled.
    myBehaviour->Init(*this);
    UpdateHintUI();
}

void UIHint::OnDisable() {
    GEvent_Data_WordIsCorrect::UnregisterListener(this, &UIHint::OnWordIsCorrect);
    GEvent_Currency_AddedCurrency::UnregisterListener(this, &UIHint::OnAddedCurrency);
    GEvent_StartTutorial::UnregisterListener(this, &UIHint::OnStartTutorial);
    GEvent_RoulettePopUp_HintSales::UnregisterListener(this, &UIHint::SetHintSales);
    UpdateAllInstancesAction.Remove(this, &UIHint::UpdateHintUI);
    // The task that would end the cooldown dies with the node.
    activeCD = false;
}

void UIHint::OnWordIsCorrect(GEvent_Data_WordIsCorrect& event) {
    // After the last word, added hints no longer change the button; it listens again when it is
    // next enabled.
    if (event.isLastWord) GEvent_Currency_AddedCurrency::UnregisterListener(this, &UIHint::OnAddedCurrency);
}

void UIHint::OnAddedCurrency(GEvent_Currency_AddedCurrency& event) {
    const auto session = LevelController::currentSession();
    // Coins do not pass this test, as their type differs from the button's.
    if (session && !session->NewSession && event.Type == Type) UpdateHintUI();
}

void UIHint::OnStartTutorial(GEvent_StartTutorial& /*event*/) {
    // Both looks are hidden without asking which is in use. The next UpdateHintUI brings back the
    // right one.
    Show(HintPanelObject, false);
    Show(lockedLook, false);
}

}  // namespace corvel
