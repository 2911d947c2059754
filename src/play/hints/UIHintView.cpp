/*
 * Builds the node tree of a hint button and fills in the references that UIHint works with. The
 * type picks the behaviour, the picture and the extras, and any part that a kind lacks stays null,
 * which UIHint allows for. The panel and the lock are siblings under the button's node, so one can
 * be hidden while the other is shown. Texts start empty and get their content from later
 * refreshes.
 */
#include "play/hints/UIHintView.h"

#include "game/currency/CurrencyManager.h"
#include "play/PlayEvents.h"
#include "play/hints/HintBehaviour_Bees.h"
#include "play/hints/HintBehaviour_BullseyeHint.h"
#include "play/hints/HintBehaviour_NormalHint.h"
#include "play/hints/HintBehaviour_RocketHint.h"
#include "play/hints/UIHint_Shake.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/UIGradient.h"

namespace corvel {
namespace {

/// Turns the bullseye gold while it waits for the player's pick.
class PickingLight : public Component {
public:
    explicit PickingLight(kit::Slab& slab) : slab(slab) {}

protected:
    void OnEnable() override { GEvent_Bullseye_Button_Clicked::RegisterListener(this, &PickingLight::Follow); }
    void OnDisable() override { GEvent_Bullseye_Button_Clicked::UnregisterListener(this, &PickingLight::Follow); }

private:
    // Follows the event's flag in both directions, so leaving the picking state restores the cream
    // tone.
    void Follow(GEvent_Bullseye_Button_Clicked& event) { slab->SetTone(event.Active ? kit::gold : kit::cream); }

    Ref<kit::Slab> slab;
};

/// Adds the panel, with the round button in it, and the behaviour.
template <class Behaviour>
kit::IconButton AddPanel(UIHint& hint, const char* sprite) {
    Node& node = hint.GetNode();
    Node& panel = kit::AddNode(node, "Panel");
    // The pressed node is named after the type, so hint.Type must be set before this is called.
    const kit::IconButton button = kit::AddIconButton(panel, hint.Type, sprite, kit::cream, kit::Fill());
    kit::Arrive(panel);
    button.button.OnClick.Add(&hint, &UIHint::Hint);

    hint.HintPanelObject = panel;
    hint.myButton = button.button;
    // Behaviour and animator sit on the button's own node and not on the panel, which is hidden
    // while the hint is locked or a tutorial starts.
    hint.myBehaviour = node.Add<Behaviour>();
    hint.animator = node.Add<Animator>();
    // The animator is on the outer node, but the state moves the round button. UIHint and
    // UIHint_Shake play it by this name.
    kit::AddShake(*hint.animator, "shake", button.node, 0.6F);
    return button;
}

void AddPriceAndCount(UIHint& hint, const kit::IconButton& button) {
    // The icon keeps 0.64 of each side, and its vertical centre moves from 0.5 to 0.54 to make
    // room for the price tag.
    kit::Put(button.icon.GetNode(), kit::Area({0.18F, 0.22F}, {0.82F, 0.86F}));

    const kit::PriceTag price = kit::AddPriceTag(button.body, "");
    hint._hintCostText = price.label;
    hint.CoinObject = price.icon.GetNode();
    Shape& saleBack = kit::AddPanel(price.node, kit::white, Shape::round);
    saleBack.GetNode().Add<UIGradient>(kit::pink.lip, kit::pink.face);
    // Added after the icon and the label, the backing would otherwise be drawn over them.
    saleBack.GetNode().MoveToBack();
    hint.SaleBackGO = saleBack;

    const kit::Pill sale = kit::AddBadge(button.body, "");
    hint.saleBadge = sale.node.SetAnchoredPosition({20, 8});
    hint.saleBadge->SetName("Sale");
    hint.SaleText = sale.label;

    // Both badges hang on the same body, but UpdateHintUI shows this one only with hints owned and
    // the sale badge only without, so they do not appear together.
    const kit::Pill owned = kit::AddBadge(button.body, "", kit::green.face);
    hint.xTextObject = owned.node;
    hint.xTextObject->SetName("Owned");
    hint._hintsCounterText = owned.label;
}

void AddLock(UIHint& hint) {
    // A child of the button's node and not of the panel, as the lock has to be visible just when
    // the panel is hidden.
    const kit::Slab& slab = kit::AddSlab(hint.GetNode(), kit::locked, kit::Fill(18), kit::corners::round);
    kit::AddPicture(slab.Face(), "icon/lock", kit::Area(Vec2(0.26F), Vec2(0.74F)));
    hint.lockedLook = slab.GetNode();
    hint.lockedLook->SetName("Locked");
}

/// A hint of the word mode that is won with a rank. Its behaviour plays its sounds.
template <class Behaviour>
kit::IconButton DressAsEarned(UIHint& hint, const char* sprite) {
    const kit::IconButton button = AddPanel<Behaviour>(hint, sprite);
    AddPriceAndCount(hint, button);
    AddLock(hint);
    // An empty alias keeps AnnounceTaken silent, so the behaviour's sound is not doubled.
    hint.SoundAlias.clear();
    return button;
}

}  // namespace

UIHint& AddHintButton(Node& parent, const std::string& type, const kit::Place& place) {
    Node& node = kit::AddNode(parent, type + "Button", place);
    auto& hint = node.Add<UIHint>();
    // Set before the branches below, since AddPanel reads it.
    hint.Type = type;

    if (type == CurrencyManager::ROCKET) {
        DressAsEarned<HintBehaviour_RocketHint>(hint, "emoji/rocket");
    } else if (type == CurrencyManager::BULLSEYE) {
        const kit::IconButton button = DressAsEarned<HintBehaviour_BullseyeHint>(hint, "emoji/bullseye");
        button.button.Sound_OnDown = false;
        // Put on the outer node, so it goes on listening while the panel is hidden.
        node.Add<PickingLight>(button.slab);
    } else if (type == CurrencyManager::BEES) {
        // Bees get no price tag, sale badge or lock. Their count is handed to the behaviour and
        // not to UIHint's own counter text.
        const kit::IconButton button = AddPanel<HintBehaviour_Bees>(hint, "emoji/honeybee");
        node.Get<HintBehaviour_Bees>()->HintAmount_text = kit::AddBadge(button.body, "", kit::green.face).label;
    } else {
        // Any type not named above ends here and gets the normal hint.
        AddPriceAndCount(hint, AddPanel<HintBehaviour_NormalHint>(hint, "emoji/light-bulb"));
    }
    return hint;
}

void ShakeWhenIdle(UIHint& hint) {
    // Shares the button's animator, so the button must have been built by AddHintButton or been
    // given a "shake" state.
    hint.GetNode().Add<UIHint_Shake>().animator = hint.animator;
}

}  // namespace corvel
