/*
 * Fills one row of the shop from an offer. Initialize stores the click callback, the offer and the
 * pictures, then UpdateUI writes prices, rewards and image; the rewards are left to the two
 * subclasses. Rows are reused, so whatever an update doesn't write stays from the offer shown
 * before.
 */
#include "rewards/shop/NewMarketSlate.h"

#include <cmath>

#include "core/util/Trace.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "rewards/shop/UnProductedIAP.h"

namespace corvel {

void NewMarketSlate::Initialize(Clicked onClicked, const UnProductedIAP& product, const ImageSerDic& pictures) {
    OnClicked = std::move(onClicked);
    myProduct = &product;
    imgDic = &pictures;
    GetNode().SetName(product.id);
    UpdateUI();
}

void NewMarketSlate::ButtonClicked() const {
    if (OnClicked) OnClicked(*myProduct);
}

void NewMarketSlate::UpdateUI() {
    UpdatePrices();
    UpdateRewards();
    UpdateImage();
}

void NewMarketSlate::UpdatePrices() const {
    const SaleParameters& sale = myProduct->Sale;
    // Discount is the share still to pay, so 0.85 means 15% saved. As a float the product falls
    // just short of 15, and cutting it off would show 14.
    const long saving = std::lround((1 - sale.Discount()) * 100);
    PriceText_Discount->GetNode().SetActive(sale.isOnSale());
    PriceText_Discount->SetText(sale.originalPrice_string());
    // The badge is the parent of its text. A twin at full price keeps the old price but gets no
    // "-0%".
    SavingText->GetNode().Parent()->SetActive(sale.isOnSale() && saving > 0);
    SavingText->SetText("-" + std::to_string(saving) + "%");
    PriceText->SetText(myProduct->Price_string());
}

void NewMarketSlate::UpdateImage() const {
    // Without a match the row keeps the picture it had, and the id of the picture is logged.
    if (const Asset<Sprite>* picture = imgDic->Find(myProduct->sprite)) return MainImage->SetSprite(picture->Get());
    Trace::LogError("NewMarketSlate: Couldn't find " + myProduct->sprite +
                    " Image on our dictionary! This refers to IMG TO USE in the MARKET_ITEMS sheet");
}

void NewMarketSlate_Bundle::UpdateRewards() {
    const auto show = [this](std::string_view key, Node& group, Text& amount) {
        // Hidden first, since the last offer of this row may have had the currency. If a key comes
        // twice, the later amount stands.
        group.SetActive(false);
        for (const RewardData& reward : myProduct->Rewards()) {
            if (reward.Currency_Key != key) continue;
            group.SetActive(true);
            amount.SetText(std::to_string(reward.Amount));
        }
    };
    show(RewardData::COINS_CURR_KEY, *CoinsGO, *CoinsText);
    show(RewardData::HINTS_CURR_KEY, *HintsGO, *HintsText);
    show(RewardData::ROCKET_CURR_KEY, *RocketsGO, *RocketsText);
    show(RewardData::BULLSEYE_CURR_KEY, *BullseyeGO, *BullseyeText);
    show(RewardData::BEES_CURR_KEY, *BeesGO, *BeesText);
}

void NewMarketSlate_SingleReward::UpdateRewards() {
    const std::vector<RewardData>& rewards = myProduct->Rewards();
    // Only the first reward is shown, the one by which NewMarket chose the shelf.
    if (!rewards.empty()) return AmountText->SetText(std::to_string(rewards.front().Amount));
    Trace::LogError("NewMarketSlate SingleReward: Product " + myProduct->id + " does not conaints any reward!");
}

}  // namespace corvel
