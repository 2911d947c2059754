#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace corvel {

class Animator;
class Graphic;
class HintBehaviour;
class TButton;
class Text;
struct GEvent_Currency_AddedCurrency;
struct GEvent_Data_WordIsCorrect;
struct GEvent_RoulettePopUp_HintSales;
struct GEvent_StartTutorial;

/// A hint button of either mode. A tap spends a hint that the player owns, or else buys one, or else offers coins; what
/// the hint does is left to its behaviour. `AddHintButton` builds one.
class UIHint : public Component {
public:
    /// The wallet's key for the hints owned, and its alias for their price.
    std::string Type;
    /// Has the state "shake".
    Ref<Animator> animator;
    /// All that is seen of an unlocked hint. It is a child, so that the button still listens while it is hidden.
    Ref<Node> HintPanelObject;
    Ref<HintBehaviour> myBehaviour;
    Ref<TButton> myButton;
    /// Played when a hint is taken, unless empty.
    std::string SoundAlias = "Hint";

    // These may be left out.

    /// Its parent is shown and hidden with the price.
    Ref<Text> _hintCostText;
    /// The hints owned or, with none, the half-price uses left.
    Ref<Text> _hintsCounterText;
    Ref<Node> CoinObject;
    /// The badge with the hints owned.
    Ref<Node> xTextObject;
    Ref<Graphic> SaleBackGO;
    Ref<Text> SaleText;
    /// Shown during the sale in place of the bare `SaleText`, which it holds.
    Ref<Node> saleBadge;
    /// Holds the button's place until the hint is unlocked.
    Ref<Node> lockedLook;

    /// Refreshes every enabled button.
    static void ForceUpdateAllInstance() { UpdateAllInstancesAction.Raise(); }

    /// What one hint costs now. A kind without a price is reported, and free.
    int MoneyCost() const;
    bool isRotatorySale() const;

    /// The tap.
    void Hint();
    void UpdateHintUI();

    /// These pay for a hint once the behaviour has given it.
    void AfterBuyAHint(bool taken);
    void AfterInventoryHint(bool taken);

    /// Adds half-price uses.
    void SetHintSales(GEvent_RoulettePopUp_HintSales& data);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool TakeTutorialHint();
    void StartCooldown();
    void AnnounceTaken() const;
    void ShowSale(bool onSale) const;

    void OnWordIsCorrect(GEvent_Data_WordIsCorrect& event);
    void OnAddedCurrency(GEvent_Currency_AddedCurrency& event);
    void OnStartTutorial(GEvent_StartTutorial& event);

    static inline Signal<> UpdateAllInstancesAction;

    bool activeCD = false;
    /// The hint tutorial stays active while it leaves, and must not give a second letter then.
    bool tutorialHintTaken = false;
};

}  // namespace corvel
