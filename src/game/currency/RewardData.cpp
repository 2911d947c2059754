/*
 * Turns short reward texts into `RewardData` values and pays such values out.
 * `Deserialize_Rewards` sorts a text by the separators in it and hands it to one of three readers.
 * Each reader ends in the `Get...Rewards` factories, which fix the keys, colour and flags of a
 * kind, so only the amounts come from the text. Paying goes by `Currency_Key`: a list's sale and
 * streak entries are turned aside to the profile and the streak port, and the other keys go to the
 * wallet.
 */
#include "game/currency/RewardData.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/localization/Localization.h"
#include "core/util/Trace.h"
#include "engine/json/Members.h"
#include "game/currency/CurrencyManager.h"
#include "game/game_flow/ports/StreakPort.h"
#include "game/profile/Profile.h"
#include "platform/Strings.h"

namespace corvel {
namespace {

using Maker = RewardData (*)(int, int);

// Ties a letter to the factory of its kind. `isWordModeItem` marks the kinds that turn into hints
// for a player without word levels.
struct Kind {
    char letter;
    Maker make;
    bool isWordModeItem = false;
};

/// A text with several of these letters goes by the first of this table.
constexpr std::array<Kind, 7> RewardDataGetterDic{{
    {RewardData::COINS_GOLD_SEPARATOR, RewardData::GetCoinsRewards},
    {RewardData::HINTS_GOLD_SEPARATOR, RewardData::GetHintRewards},
    {RewardData::BULLSEYE_GOLD_SEPARATOR, RewardData::GetBullseyeRewards, true},
    {RewardData::ROCKET_GOLD_SEPARATOR, RewardData::GetRocketRewards, true},
    {RewardData::BEE_GOLD_SEPARATOR, RewardData::GetBeesRewards, true},
    {RewardData::DISCOUNT_SEPARATOR, RewardData::GetDiscountRewards},
    {RewardData::BOOSTER_GOLD_SEPARATOR, RewardData::GetBoosterRewards},
}};

// The position is the meaning: piece `i` of a ";" text is made by entry `i`, so reordering this
// table changes what existing texts give. Discounts and boosters have no place here and need the
// letter form.
constexpr std::array<Maker, 5> MultipleRewardsGetter{RewardData::GetCoinsRewards, RewardData::GetHintRewards,
                                                     RewardData::GetBullseyeRewards, RewardData::GetRocketRewards,
                                                     RewardData::GetBeesRewards};

// Searches by table order, not by place in the text: "5h3c" is taken as coins, because 'c' is
// tried before 'h'. The result points into the constant table and is null when no letter is found.
const Kind* KindIn(std::string_view text) {
    for (const Kind& kind : RewardDataGetterDic) {
        if (text.find(kind.letter) != std::string_view::npos) return &kind;
    }
    return nullptr;
}

// The ";" is tested first, so a text that has both it and a letter is read as a list. A text with
// no separator at all counts as coins, which leaves it to `ReadCoins` to report a text that is no
// number.
TypeOfReward _rewardContained(std::string_view text) {
    if (text.find(RewardData::MUTIPLE_REWARD_SEPARATOR) != std::string_view::npos) return TypeOfReward::Multiple;
    return KindIn(text) ? TypeOfReward::OneReward_Gold : TypeOfReward::OnlyCoins;
}

// Without a profile the language alone decides.
bool HasWordLevels() {
    const auto profile = Profile::instance();
    return !(profile && profile->OnlyCorvelGame()) && Localization::SelectedLanguage() != LanguageId::Portuguese;
}

// `place` tells which reader gave up: 1 is a piece of a list, 4 a plain coin text. The letter form
// logs its own warnings with 2 and 3.
void ReportUnreadable(std::string_view text, int place) {
    Trace::LogErrorFormat("UIRewardData: Deserialization Failed on rewad: {0} TryParse Failed! ({1})", text, place);
}

// The one number serves as both amounts, so a video adds nothing to it. An unreadable text gives
// an empty list, not a reward of 0 coins.
std::vector<RewardData> ReadCoins(std::string_view text) {
    if (const auto coins = ParseInt(text)) return {RewardData::GetCoinsRewards(*coins, *coins)};
    ReportUnreadable(text, 4);
    return {};
}

// "25;1;0;0;2" gives three rewards: 25 coins, 1 hint and 2 bees. The zeros make no entry, so the
// result can be shorter than the text or empty.
std::vector<RewardData> _deserializeMultipleRewards(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, RewardData::MUTIPLE_REWARD_SEPARATOR);
    std::vector<RewardData> rewards;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // An empty piece is a kind left out, not an error. The index still moves on, so in "25;;3"
        // the 3 stays with the bullseyes.
        if (pieces[i].empty()) continue;
        const auto amount = ParseInt(pieces[i]);
        if (!amount) {
            // The whole text is reported, and the other pieces are still read.
            ReportUnreadable(text, 1);
        } else if (*amount != 0 && i < MultipleRewardsGetter.size()) {
            // Pieces after the fifth have no maker and are dropped without a report.
            rewards.push_back(MultipleRewardsGetter[i](*amount, *amount));
        }
    }
    return rewards;
}

// The text must contain `kind.letter`, since `pieces[1]` is read without a check of the size.
// "50c100" gives 50 and, after a video, 100.
RewardData _deserializeSingleGoldRewards(std::string_view text, const Kind& kind) {
    const std::vector<std::string> pieces = Split(text, kind.letter);
    if (pieces.size() > 2) {
        Trace::LogWarningFormat(
            "UIRewardData: Deserialization WARNING on reward: {0} too many parameters, will only use the 2 first ones!",
            text);
    }
    // An unreadable amount becomes 0 and the reward is still made, unlike in the other two forms.
    const auto read = [&](const std::string& piece, int place) {
        const auto amount = ParseInt(piece);
        if (!amount)
            Trace::LogWarningFormat("UIRewardData: Deserialization Failed on reward: {0} TryParse Failed! ({1})", text,
                                    place);
        return amount.value_or(0);
    };
    const int normal = read(pieces[0], 2);
    // "50c" splits into "50" and an empty piece, and the normal amount then stands for both. A
    // second piece that is present but unreadable gives 0 instead.
    const int rewarded = pieces[1].empty() ? normal : read(pieces[1], 3);
    // The amounts carry over unchanged: "3y" becomes 3 hints where there are no word levels.
    return kind.isWordModeItem && !HasWordLevels() ? RewardData::GetHintRewards(normal, rewarded)
                                                   : kind.make(normal, rewarded);
}

// The result can be null even after the report, so callers must test it before they pay.
Ref<CurrencyManager_Template> WalletOrReport() {
    const auto wallet = CurrencyManager::i();
    if (!wallet) Trace::LogError("UIRewardData: Give Rewards Failed, couldn't find CurrencyManager Instance");
    return wallet;
}

// Without a profile no sale is started, and nothing is logged.
void StartSale(int hours) {
    if (const auto profile = Profile::instance())
        profile->Sale().SetSale(IAP_SaleType::Sale50percent, TimeSpan::FromHours(hours));
}

// Only the unlocking needs a profile; the boost is passed to the port in any case.
void BoostStreak(int minutes) {
    if (const auto profile = Profile::instance()) profile->Progression().Unlock_Streak = true;
    StreakPort::Current().SetStreakBoost(minutes);
}

}  // namespace

// `Currency_Key` is the first parameter but the last initializer, because members are initialized
// in the order of their declaration.
RewardData::RewardData(std::string currencyKey, std::string spriteKey, std::string rewardSpriteKey, int amount,
                       int rewardedAmount, std::string colorKey, bool hasPlus, bool hasShine)
    : Sprite_Key(std::move(spriteKey)),
      RewardSprite_Key(std::move(rewardSpriteKey)),
      Amount(amount),
      VideoRewarded_Amount(rewardedAmount),
      AmountColor_Key(std::move(colorKey)),
      HasPlus(hasPlus),
      HasShineAnim(hasShine),
      Currency_Key(std::move(currencyKey)) {}

RewardData RewardData::GetCoinsRewards(int normal_amount, int reward_amount) {
    return {COINS_CURR_KEY, "Coins_Reward", "Rou_Coins_Button_Reward", normal_amount, reward_amount, "Coins",
            true,           false};
}

RewardData RewardData::GetHintRewards(int normal_amount, int reward_amount) {
    return {HINTS_CURR_KEY, "hint_sprite", "Rou_Hint", normal_amount, reward_amount, "Hint", true, false};
}

RewardData RewardData::GetBullseyeRewards(int normal_amount, int reward_amount) {
    return {BULLSEYE_CURR_KEY, "bullseye_sprite", "Rou_Bullseye", normal_amount,
            reward_amount,     "Bullseye",        true,           false};
}

RewardData RewardData::GetRocketRewards(int normal_amount, int reward_amount) {
    return {ROCKET_CURR_KEY, "rocket_sprite", "Rou_Rocket", normal_amount, reward_amount, "Rocket", true, false};
}

// The one kind with the shine animation.
RewardData RewardData::GetBeesRewards(int normal_amount, int reward_amount) {
    return {BEES_CURR_KEY, "bees_sprite", "Bees_Button_Reward", normal_amount, reward_amount, "Bees", true, true};
}

// The amounts are hours here, and the colour is the one coins use.
RewardData RewardData::GetDiscountRewards(int normal_amount, int reward_amount) {
    return {DISCOUNT_CURR_KEY, "Discount", "Discount", normal_amount, reward_amount, "Coins", false, false};
}

// The amounts are minutes of streak boost.
RewardData RewardData::GetBoosterRewards(int normal_amount, int reward_amount) {
    return {BOOSTER_CURR_KEY, "Booster", "Booster", normal_amount, reward_amount, "Booster", false, false};
}

// An empty text returns before the sorting, which would otherwise take it for coins.
std::vector<RewardData> RewardData::Deserialize_Rewards(std::string_view reward_string) {
    if (reward_string.empty()) return {};
    switch (_rewardContained(reward_string)) {
        case TypeOfReward::OnlyCoins: return ReadCoins(reward_string);
        case TypeOfReward::Multiple: return _deserializeMultipleRewards(reward_string);
        case TypeOfReward::OneReward_Gold:
            // `KindIn` cannot be null here: this form is chosen only when it has found a letter.
            return {_deserializeSingleGoldRewards(reward_string, *KindIn(reward_string))};
    }
    return {};
}

// The wallet is looked up before the loop, so without one the sales and boosts in the list are not
// granted either. `VideoRewarded_Amount` plays no part here.
void RewardData::GiveRewardsToPlayer(const std::vector<RewardData>& data, bool instant) {
    if (data.empty()) return;
    const auto wallet = WalletOrReport();
    if (!wallet) return;
    for (const RewardData& reward : data) {
        if (reward.Currency_Key.empty()) continue;
        if (reward.Currency_Key == DISCOUNT_CURR_KEY) {
            StartSale(reward.Amount);
        } else if (reward.Currency_Key == BOOSTER_CURR_KEY) {
            BoostStreak(reward.Amount);
        } else if (instant) {
            wallet->AddCurrency_UpdateUIInstant(reward.Currency_Key, reward.Amount);
        } else {
            wallet->AddCurrency_UpdateUIAnimate(reward.Currency_Key, reward.Amount);
        }
    }
}

// Discount and booster keys are not turned aside as they are for a list, so the caller has to keep
// them out.
void RewardData::GiveRewardToPlayer(const RewardData& data, bool Rewarded) {
    if (data.Currency_Key.empty()) return;
    if (const auto wallet = WalletOrReport()) {
        wallet->AddCurrency_UpdateUIAnimate(data.Currency_Key, Rewarded ? data.VideoRewarded_Amount : data.Amount);
    }
}

void RewardData::Describe(Members& m) {
    m("Sprite_Key", Sprite_Key);
    m("RewardSprite_Key", RewardSprite_Key);
    m("Amount", Amount);
    m("VideoRewarded_Amount", VideoRewarded_Amount);
    m("AmountColor_Key", AmountColor_Key);
    m("HasPlus", HasPlus);
    m("HasShineAnim", HasShineAnim);
    m("Currency_Key", Currency_Key);
}

}  // namespace corvel
