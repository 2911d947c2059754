#include "game/currency/CurrencyUIView.h"

#include "engine/scene/Template.h"
#include "game/currency/CurrencyManager.h"

namespace corvel {
namespace {

/// One label serves both orientations, so it is listed under each. The label shrinks to fit: its frame needs no fitter.
CurrencyUI_ManagedOverflow& ShowCoins(const kit::Counter& view) {
    const auto add = [&](Orientation orientation) -> CurrencyUI_ManagedOverflow& {
        auto& counter = view.node.Add<CurrencyUI_ManagedOverflow>();
        counter.thisInstanceOrientation = orientation;
        counter.Type = CurrencyManager::MONEY;
        counter.CurrencyCoin = view.label;
        counter.SetAnimationTarget(view.icon.GetNode());
        return counter;
    };
    view.label.SetWraps(false);
    add(Orientation::Landscape);
    return add(Orientation::Portrait);
}

}  // namespace

kit::Counter AddCoinCounter(Node& parent, const kit::Place& place) {
    const BuildScope dormant;
    const kit::Counter view = kit::AddCounter(parent, "Coins", "emoji/coin", place);
    const kit::Pill sale = kit::AddPill(view.slab.Face(), "%", kit::pink.face, kit::Right({70, 70}, {14, 0}), 44);
    sale.node.SetName("Sale");
    kit::Put(sale.label.GetNode(), kit::Fill(4));
    sale.node.SetActive(false);
    Node& alert =
        kit::AddPanel(view.slab.Face(), kit::gold.face, Shape::round, kit::TopRight({34, 34}, {0, -4})).GetNode();
    alert.SetName("Alert");
    alert.SetActive(false);

    auto& counter = ShowCoins(view);
    counter.normalIcon = view.plus;
    counter.salesIcon = sale.node;
    counter.alertDailyGift = alert;
    return view;
}

kit::Counter AddCoinDisplay(Node& parent, const kit::Place& place) {
    const BuildScope dormant;
    const kit::Counter view = kit::AddCounter(parent, "CoinDisplay", "emoji/coin", place);
    view.plus.SetActive(false);
    view.button.SetEnabled(false);
    kit::Put(view.label.GetNode(), kit::Inset(100, 28, 4, 4));
    ShowCoins(view);
    return view;
}

}  // namespace corvel
