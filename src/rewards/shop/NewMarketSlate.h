#pragma once

#include <functional>

#include "core/image_dictionary/ImageDictionary_Template.h"
#include "engine/scene/Component.h"

namespace corvel {

class Image;
class Text;
class UnProductedIAP;

/// One row of the shop. Its node bears the id of the offer that it shows.
class NewMarketSlate : public Component {
public:
    using Clicked = std::function<void(const UnProductedIAP&)>;

    Ref<Text> PriceText;
    /// Shown for a discounted twin: the full price, and a badge with the percentage saved.
    Ref<Text> PriceText_Discount;
    Ref<Text> SavingText;
    Ref<Image> MainImage;

    /// The offer and the pictures must last for as long as the row shows them.
    void Initialize(Clicked onClicked, const UnProductedIAP& product, const ImageSerDic& pictures);
    void ButtonClicked() const;

protected:
    virtual void UpdateRewards() = 0;

    const UnProductedIAP* myProduct = nullptr;

private:
    void UpdateUI();
    void UpdatePrices() const;
    void UpdateImage() const;

    Clicked OnClicked;
    const ImageSerDic* imgDic = nullptr;
};

class NewMarketSlate_Bundle : public NewMarketSlate {
public:
    /// A group for each currency, and its amount. Other rewards are not shown.
    Ref<Node> CoinsGO, HintsGO, RocketsGO, BullseyeGO, BeesGO;
    Ref<Text> CoinsText, HintsText, RocketsText, BullseyeText, BeesText;

protected:
    void UpdateRewards() override;
};

class NewMarketSlate_SingleReward : public NewMarketSlate {
public:
    Ref<Text> AmountText;

protected:
    void UpdateRewards() override;
};

}  // namespace corvel
