#include "app/store/PurchaseCard.h"

#include "core/localization/Localization.h"
#include "sdk/store/Store.h"
#include "ui/popups/PopUp.h"

namespace corvel {
namespace {

/// The back key is the card's alone: the screens under it must stay. Gives what undoes that.
Action KeepBackKeyFromScreens() {
    std::vector<Ref<AdvancedPopUp>> held;
    for (const auto& [alias, screen] : PopUp::i()->AdvancedPopUps) {
        if (screen && std::exchange(screen->AndroidBackClosable, false)) held.push_back(screen);
    }
    return [held] {
        for (const auto& screen : held) screen->AndroidBackClosable = true;
    };
}

}  // namespace

void PurchaseCard::Confirm(const sdk::Product& product, const Answer& answer) {
    PopUpPreset card = PopUp::GetPreset("TestPurchase");
    // The price has to be filled in, which the box cannot do.
    card.AutoTranslate = false;
    card.ContentText =
        Localization::Translate(card.ContentText, {product.price.ToString() + "\u00A0" + product.currency});
    for (std::string* key : {&card.TitleText, &card.YesText, &card.NoText}) *key = Localization::Translate(*key);
    card.ResponseCallback = [answer, release = KeepBackKeyFromScreens()](PopUpResponse response, float) {
        release();
        answer(response == PopUpResponse::Yes);
    };
    PopUp::ShowPopUp(card);
}

}  // namespace corvel
