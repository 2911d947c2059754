/*
 * Fills the drawers that show what a rank brings. The plain drawer names the rank and the feature
 * and shows a locked picture; the unlock drawer adds a badge for free items and swaps the picture
 * when its animation asks; the coin drawer shows an amount and pays it. PayRankCoins also works
 * without a drawer, for popups that pay by themselves.
 */
#include "progression/unlocks/PopUpNewLevel_Reward.h"

#include "core/image_dictionary/ImageDictionary.h"
#include "core/localization/LocalizationText.h"
#include "core/remote_config/RemoteConfigManager.h"
#include "core/sound/SoundSystem.h"
#include "core/util/Trace.h"
#include "engine/draw/Image.h"
#include "game/currency/CurrencyManager.h"
#include "platform/Unicode.h"

namespace corvel {
namespace {

int RankCoins() {
    return RemoteConfigManager::GamePlaySettings()->NEW_LEVEL_REWARD;
}

}  // namespace

void PopUpNewLevel_Reward::Initialize(const UnlockPtr& reward) {
    if (NextLevel_text) {
        NextLevel_text->Key = "<NEXT_REWARD>";
        NextLevel_text->Translate(LanguageId::Unknown, {std::to_string(reward->RankToUnlock())});
    }
    // The alias "hint" gives the key HINT_UNLOCK_TIP in angle brackets.
    if (tip) tip->Translate("<" + ToUpper(reward->Unlock_Alias) + "_UNLOCK_TIP>");
    SetSpriteTo(reward->ImgKey + "_locked");
}

void PopUpNewLevel_Reward::SetSpriteTo(const std::string& key) const {
    if (!RewardImage) return;
    if (const SpritePtr sprite = ImageDictionary::GetImage(key)) return RewardImage->SetSprite(sprite);
    Trace::LogError("Reward Drawer: ImageDictionary does not contain key for: " + key);
}

void PopUpNewLevel_Reward_Unlock::Initialize(const UnlockPtr& reward) {
    PopUpNewLevel_Reward::Initialize(reward);
    myUnlock = reward;
    Bonus->SetActive(reward->HasFreeItems());
    const auto color = colorDic.find(reward->FreeItemsCurrencyType());
    BonusText->SetText("+" + std::to_string(reward->AmountOfFreeItems()));
    // A currency without an entry in colorDic is written in black.
    BonusText->SetColor(color != colorDic.end() ? color->second : Color::Black());
}

void PopUpNewLevel_Reward_Unlock::ANIMATOR_SetImageToUnlocked() const {
    if (myUnlock) SetSpriteTo(myUnlock->ImgKey);
}

void PopUpNewLevel_Reward_Unlock::ANIMATOR_PlayUnlockSound() const {
    SoundSystem::Play("unlock");
}

void PopUpNewLevel_Reward_RouletteLocked::PayRankCoins(std::optional<Vec2> from) {
    const auto wallet = CurrencyManager::i();
    // Without a wallet nothing is paid, and the caller is not told.
    if (!wallet) return;
    // Without a start point no particles fly, but the amount is added and the counter still
    // animates.
    wallet->AddCurrency_UpdateUIAnimate(CurrencyManager::MONEY, RankCoins(),
                                        {.AnimateParticles = from.has_value(),
                                         .Particles_StartPoint = from,
                                         .Particles_Sound = "singlecoin",
                                         .AnimateCurrencyUI = true});
}

void PopUpNewLevel_Reward_RouletteLocked::Initialize(const UnlockPtr& /*reward*/) {
    // The base is not called, so no picture or tip is set. The text and the payment both take
    // their amount from RankCoins.
    MoneyText->SetText("+" + std::to_string(RankCoins()));
    PayRankCoins();
}

}  // namespace corvel
