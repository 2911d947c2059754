/*
 * Fills one reward slot and reveals it later. `Initialize` sets picture, colour and amount while
 * the card is hidden, and `ActivateSlate` shows it with the plain or the video amount, so it
 * relies on the data stored before.
 */
#include "rewards/chest/PopUpReward_Slate.h"

#include "core/image_dictionary/ImageDictionary.h"
#include "core/util/Trace.h"
#include "engine/draw/Image.h"
#include "engine/draw/OpacityGroup.h"
#include "engine/text/Text.h"

namespace corvel {

void PopUpReward_Slate::Initialize(const std::optional<RewardData>& data) {
    myCG->alpha = 0;
    NormalReward->SetActive(false);
    myData = data.value_or(RewardData());
    if (!data) return GetNode().SetActive(false);

    const SpritePtr sprite = ImageDictionary::GetImage(myData.Sprite_Key);
    if (!sprite) {
        Trace::LogError("PopUpReward_Slate: Cannot Find Sprite for Reward: " + myData.Sprite_Key);
        return GetNode().SetActive(false);
    }
    myRewardImage->SetSprite(sprite);
    myRewardImage_Shine->SetSprite(sprite);
    myAmountText->SetColor(ImageDictionary::GetColor(myData.AmountColor_Key));
    myAmountText->SetText(AmountText(myData.Amount));

    myRewardImage->GetNode().SetActive(!myData.HasShineAnim);
    myRewardImage_Shine->GetNode().SetActive(myData.HasShineAnim);
    // The loop below never ends by itself, so a slate used again keeps the one it has instead of
    // starting a second.
    if (myData.HasShineAnim && !ShineCor) ShineCor = Start(KeepShining());
    // An amount of zero has no plate, nor does a discount.
    amountBackImage->GetNode().SetActive(myData.Amount > 0 && myData.Currency_Key != RewardData::DISCOUNT_CURR_KEY);
}

void PopUpReward_Slate::ActivateSlate(bool VideoAd_watched) {
    NormalReward->SetActive(true);
    myCG->alpha = 1;
    myAmountText->SetText(AmountText(VideoAd_watched ? myData.VideoRewarded_Amount : myData.Amount));
}

std::string PopUpReward_Slate::AmountText(int amount) const {
    // With `HasPlus`, 50 reads "x50", otherwise "50".
    return (myData.HasPlus ? "x" : "") + std::to_string(amount);
}

Task PopUpReward_Slate::KeepShining() {
    while (true) {
        co_await ShineAnim.Sweep();
        co_await Seconds(ShineDelay);
    }
}

}  // namespace corvel
