#include "game/currency/CurrencyUI_ManagedOverflow.h"

#include "core/util/Extensions.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/scene/Node.h"
#include "game/profile/Profile.h"

namespace corvel {

void CurrencyUI_ManagedOverflow::ChangeText(int value) {
    const int digits = value > 0 ? static_cast<int>(std::to_string(value).size()) : 0;
    if (std::exchange(oldDigits, digits) != digits) {
        const bool fits = digits <= MaxDigits;
        if (myContentFitter) myContentFitter->SetEnabled(fits);
        if (!fits && ChildRT) Extensions::SetWidth(*ChildRT, MaxChildWidth);
    }
    CurrencyUI::ChangeText(value);
}

void CurrencyUI_ManagedOverflow::OnEnable() {
    CurrencyUI::OnEnable();
    if (!normalIcon || !salesIcon || !alertDailyGift) return;
    GEvent_IAPS_SaleStarted::RegisterListener(this, &CurrencyUI_ManagedOverflow::OnSaleStarted);
    GEvent_IAPS_SaleIsOver::RegisterListener(this, &CurrencyUI_ManagedOverflow::OnSaleIsOver);
    GEvent_IAPS_DailyGift::RegisterListener(this, &CurrencyUI_ManagedOverflow::OnDailyGift);
    if (const auto profile = Profile::instance()) ShowSale(profile->Sale().isOnSale());
}

void CurrencyUI_ManagedOverflow::OnDisable() {
    GEvent_IAPS_SaleStarted::UnregisterListener(this, &CurrencyUI_ManagedOverflow::OnSaleStarted);
    GEvent_IAPS_SaleIsOver::UnregisterListener(this, &CurrencyUI_ManagedOverflow::OnSaleIsOver);
    GEvent_IAPS_DailyGift::UnregisterListener(this, &CurrencyUI_ManagedOverflow::OnDailyGift);
    CurrencyUI::OnDisable();
}

void CurrencyUI_ManagedOverflow::OnSaleStarted(GEvent_IAPS_SaleStarted& info) {
    ShowSale(info.Sale && info.Sale->isOnSale());
}

void CurrencyUI_ManagedOverflow::OnSaleIsOver(GEvent_IAPS_SaleIsOver& /*info*/) {
    ShowSale(false);
}

void CurrencyUI_ManagedOverflow::OnDailyGift(GEvent_IAPS_DailyGift& info) {
    alertDailyGift->SetActive(info.active);
}

void CurrencyUI_ManagedOverflow::ShowSale(bool onSale) {
    normalIcon->SetActive(!onSale);
    salesIcon->SetActive(onSale);
    alertDailyGift->SetActive(onSale);
}

}  // namespace corvel
