#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvel {

class Members;

/// The forms of a reward text: "25", "25;1;0;0;2" and "50c100".
enum class TypeOfReward { OnlyCoins = 0, Multiple = 1, OneReward_Gold = 2 };

/// One gift, prize or offer: what is given, how much, and how it is drawn.
struct RewardData {
    static constexpr const char* COINS_CURR_KEY = "Money";
    static constexpr const char* HINTS_CURR_KEY = "Hint";
    static constexpr const char* BULLSEYE_CURR_KEY = "Bullseye";
    static constexpr const char* ROCKET_CURR_KEY = "Rocket";
    static constexpr const char* BEES_CURR_KEY = "Bees";
    /// Minutes of a boosted streak.
    static constexpr const char* BOOSTER_CURR_KEY = "Booster";
    /// Hours of the half-price sale.
    static constexpr const char* DISCOUNT_CURR_KEY = "Discount";

    static constexpr char MUTIPLE_REWARD_SEPARATOR = ';';
    static constexpr char COINS_GOLD_SEPARATOR = 'c';
    static constexpr char HINTS_GOLD_SEPARATOR = 'h';
    static constexpr char BULLSEYE_GOLD_SEPARATOR = 'y';
    static constexpr char ROCKET_GOLD_SEPARATOR = 'r';
    static constexpr char BEE_GOLD_SEPARATOR = 'b';
    static constexpr char DISCOUNT_SEPARATOR = 'd';
    static constexpr char BOOSTER_GOLD_SEPARATOR = 'o';

    /// Keys of the image dictionary: its icon, and its picture on the roulette and the reward panels.
    std::string Sprite_Key;
    std::string RewardSprite_Key;
    int Amount = 0;
    /// The amount after a rewarded video.
    int VideoRewarded_Amount = 0;
    std::string AmountColor_Key;
    /// The amount is shown after a "+".
    bool HasPlus = false;
    bool HasShineAnim = false;
    /// One of the keys above. An empty one gives nothing.
    std::string Currency_Key;

    RewardData() = default;
    RewardData(std::string currencyKey, std::string spriteKey, std::string rewardSpriteKey, int amount,
               int rewardedAmount, std::string colorKey, bool hasPlus, bool hasShine);

    static RewardData GetCoinsRewards(int normal_amount, int reward_amount);
    static RewardData GetHintRewards(int normal_amount, int reward_amount);
    static RewardData GetBullseyeRewards(int normal_amount, int reward_amount);
    static RewardData GetRocketRewards(int normal_amount, int reward_amount);
    static RewardData GetBeesRewards(int normal_amount, int reward_amount);
    static RewardData GetDiscountRewards(int normal_amount, int reward_amount);
    static RewardData GetBoosterRewards(int normal_amount, int reward_amount);

    /// Reads a reward text. What cannot be read is reported and counts as 0.
    ///
    ///     25           coins
    ///     25;1;;;2     coins, hints, bullseyes, rockets, bees
    ///     50c100       an amount, the letter of a kind, and optionally the amount after a video
    ///
    /// In the last form, a player who has no word levels gets hints in place of that mode's items.
    static std::vector<RewardData> Deserialize_Rewards(std::string_view reward_string);

    /// Grants each `Amount`. Unless `instant`, the counters stay as they are for the caller to roll.
    static void GiveRewardsToPlayer(const std::vector<RewardData>& data, bool instant);
    /// Grants a currency of the wallet, never a discount or a booster. The counters stay as they are.
    static void GiveRewardToPlayer(const RewardData& data, bool Rewarded);

    bool operator==(const RewardData&) const = default;
    void Describe(Members& m);
};

}  // namespace corvel
