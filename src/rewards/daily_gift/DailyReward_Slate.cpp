/*
 * Shows one reward of a day as a picture and an amount, coloured by the state of the day.
 * Initialize looks up the picture and then leaves the drawing to SetRewardImage and SetAmount.
 * Both pick from colour arrays by state, so whoever fills those arrays must keep their order.
 */
#include "rewards/daily_gift/DailyReward_Slate.h"

#include <algorithm>

#include "core/image_dictionary/ImageDictionary.h"
#include "core/util/Trace.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"

namespace corvel {
namespace {

/// The two locked states look alike.
size_t LookOf(DailyGiftStateEnum state) {
    // Locked (3) is brought down to LockedIsNext (2), so the result runs from 0 to 2 and fits the
    // arrays of three colours.
    return static_cast<size_t>(std::min(state, DailyGiftStateEnum::LockedIsNext));
}

}  // namespace

void DailyReward_Slate::Initialize(const std::optional<RewardData>& data, DailyGiftStateEnum state) {
    myData = data.value_or(RewardData());
    if (!data) return GetNode().SetActive(false);

    // A picture with the prefix wins over the plain one: for the key "gold", "Daily_gold" is tried
    // first and then "gold".
    SpritePtr sprite = ImageDictionary::GetImage("Daily_" + myData.Sprite_Key);
    if (!sprite) sprite = ImageDictionary::GetImage(myData.Sprite_Key);
    if (!sprite) {
        Trace::LogError("PopUpReward_Slate: Cannot Find Sprite for Reward: " + myData.Sprite_Key);
        return GetNode().SetActive(false);
    }
    SetRewardImage(sprite, state);
    SetAmount(state);
}

void DailyReward_Slate::SetRewardImage(const SpritePtr& sprite, DailyGiftStateEnum state) {
    myRewardImage->SetSprite(sprite);
    myRewardImage_Shine->SetSprite(sprite);
    myRewardImage->GetNode().SetActive(true);
    myRewardImage_Shine->GetNode().SetActive(false);
    myRewardImage->SetColor(myRewardColors[LookOf(state)]);
}

void DailyReward_Slate::SetAmount(DailyGiftStateEnum state) {
    myAmountText->SetText(std::to_string(myData.Amount));
    myAmountBackImage->SetColor(myAmountBackColors[LookOf(state)]);
    myAmountText->SetColor(state == DailyGiftStateEnum::ToOpen
                               ? ImageDictionary::GetColor(myData.AmountColor_Key)
                               : myAmountColors[state == DailyGiftStateEnum::Opened ? 0 : 1]);
}

}  // namespace corvel
