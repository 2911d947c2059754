#pragma once

#include "core/events/GEvent.h"
#include "game/currency/CurrencyUI.h"

namespace corvel {

class ContentSizeFitter;
struct GEvent_IAPS_SaleIsOver;
struct GEvent_IAPS_SaleStarted;

/// Whether the marks of a waiting daily gift are to show.
struct GEvent_IAPS_DailyGift : GEvent<GEvent_IAPS_DailyGift> {
    bool active = false;
};

/// A counter that keeps long amounts inside its frame, and shows when the shop has a sale.
class CurrencyUI_ManagedOverflow : public CurrencyUI {
public:
    /// Up to `MaxDigits` the fitter sizes the frame, `ChildRT`; beyond, the frame has this width.
    float MaxChildWidth = 285;
    int MaxDigits = 5;
    Ref<ContentSizeFitter> myContentFitter;
    Ref<Node> ChildRT;

    /// Used only when all three are set.
    Ref<Node> normalIcon;
    Ref<Node> salesIcon;
    Ref<Node> alertDailyGift;

    void ChangeText(int value) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSaleStarted(GEvent_IAPS_SaleStarted& info);
    void OnSaleIsOver(GEvent_IAPS_SaleIsOver& info);
    void OnDailyGift(GEvent_IAPS_DailyGift& info);
    void ShowSale(bool onSale);

    int oldDigits = -1;
};

}  // namespace corvel
