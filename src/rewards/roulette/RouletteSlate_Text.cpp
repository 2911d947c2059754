/*
 * Turns a slice's label into place and fills in its prize; the text and the picture are both
 * optional.
 */
#include "rewards/roulette/RouletteSlate_Text.h"

#include "engine/text/Text.h"
#include "rewards/roulette/LootRules.h"

namespace corvel {

void RouletteSlate_Text::Initialize(float rotation, const Roulette_Loot& data, float size) {
    GetNode().SetRotation(rotation);
    // Half the slice in degrees: a size of 0.125 turns gives 22.5.
    Middle->SetRotation(size * 180);

    const RewardData prize = loot::Reward(data).value_or(RewardData());
    if (RewardText) RewardText->SetText("+" + std::to_string(prize.Amount));
    // Tiers count from 1, so tier 3 takes the sprite at index 2. A tier outside the list keeps the
    // present picture.
    const bool hasCoinsSprite = data.tier >= 1 && data.tier <= std::ssize(CoinsSprites);
    if (RewardImage && prize.Currency_Key == RewardData::COINS_CURR_KEY && hasCoinsSprite) {
        RewardImage->SetSprite(CoinsSprites[data.tier - 1]);
    }
}

}  // namespace corvel
