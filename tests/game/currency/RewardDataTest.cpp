/*
 * Checks how reward texts are read and how rewards are then paid into a player's profile. A text
 * is either a list, whose places stand for money, hints, bullseyes, rockets and bees in that
 * order, or a number with a letter that picks the currency. A second number after the letter is
 * the amount for a watched video. Problems are not thrown but reported, and the tests compare the
 * ends of those reports.
 */
#include <fmt/core.h>

#include "core/localization/Localization.h"
#include "game/currency/RewardData.h"
#include "game/game_flow/ports/StreakPort.h"
#include "platform/Strings.h"
#include "tests/game/PlayerData.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/EngineTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

std::string Parsed(std::string_view text) {
    std::vector<std::string> rewards;
    for (const RewardData& reward : RewardData::Deserialize_Rewards(text)) {
        rewards.push_back(fmt::format("{} {}/{}", reward.Currency_Key, reward.Amount, reward.VideoRewarded_Amount));
    }
    return Join(rewards, ", ");
}

// The order of the bases matters: EngineTest is built before PlayerData adds its nodes. The
// reports are built last, after both.
class Rewards : public EngineTest, protected PlayerData {
protected:
    CapturedReports reports;
};

TEST_F(Rewards, TextsOfEveryFormAreRead) {
    // In a list, places that are empty, zero or past the fifth are passed over without a report,
    // while a lone "0" gives a reward of nothing. After a letter, a missing second number repeats
    // the first.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {";", ""},
        {" 25 ", "Money 25/25"},
        {"0", "Money 0/0"},
        {"5;;2", "Money 5/5, Bullseye 2/2"},
        {"5;0;2;1;3;9", "Money 5/5, Bullseye 2/2, Rocket 1/1, Bees 3/3"},
        {"50c100", "Money 50/100"},
        {"3h", "Hint 3/3"},
        {"2y", "Bullseye 2/2"},
        {"1r2", "Rocket 1/2"},
        {"4b", "Bees 4/4"},
        {"2d", "Discount 2/2"},
        {"30o", "Booster 30/30"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Parsed(text), expected) << text;
    EXPECT_THAT(reports.Warnings(), testing::IsEmpty());
    EXPECT_THAT(reports.Errors(), testing::IsEmpty());
}

TEST_F(Rewards, WhatCannotBeReadIsReportedAndCountsAsNothing) {
    EXPECT_EQ(Parsed("5h;3"), "Hint 3/3");
    EXPECT_EQ(Parsed("5x"), "");
    EXPECT_THAT(reports.Errors(),
                ElementsAre(EndsWith("rewad: 5h;3 TryParse Failed! (1)"), EndsWith("rewad: 5x TryParse Failed! (4)")));

    // Texts that are half readable give a warning instead of an error. Of three numbers the first
    // two count, and a part that is not a number, such as "2h1" before the c, becomes 0.
    EXPECT_EQ(Parsed("1c2c3"), "Money 1/2");
    EXPECT_EQ(Parsed("2h1c7"), "Money 0/7");
    EXPECT_EQ(Parsed("3h?"), "Hint 3/0");
    EXPECT_THAT(reports.Warnings(), ElementsAre(EndsWith("2 first ones!"), EndsWith("(2)"), EndsWith("(3)")));
}

TEST_F(Rewards, PlayersWithoutWordLevelsGetHintsForTheirItems) {
    profile->SetOnlyCorvelGame(true);
    for (const char* text : {"2y3", "2r3", "2b3"}) EXPECT_EQ(Parsed(text), "Hint 2/3");
    EXPECT_EQ(Parsed("2c"), "Money 2/2");

    profile->SetOnlyCorvelGame(false);
    // The language alone also turns the letter form into hints, but the list form keeps its
    // bullseyes.
    Localization::ChangeLanguage(LanguageId::Portuguese);
    EXPECT_EQ(Parsed("2y"), "Hint 2/2");
    EXPECT_EQ(Parsed(";;2"), "Bullseye 2/2");
}

TEST_F(Rewards, EveryCurrencyCanBePaid) {
    const int coins = wallet.GetCurrency("Money");
    RewardData::GiveRewardsToPlayer(RewardData::Deserialize_Rewards("5;4;3;2;1"), false);
    RewardData::GiveRewardToPlayer(RewardData::GetCoinsRewards(10, 100), true);
    RewardData::GiveRewardToPlayer(RewardData::GetHintRewards(10, 100), false);
    RewardData::GiveRewardToPlayer(RewardData::GetDiscountRewards(1, 1), false);
    // Money gains 5 from the list and 100 from the video amount, which true selects. Hints gain 4
    // and then 10, as false selects the first number. A discount paid with false starts no sale.
    EXPECT_THAT(profile->Currency.Values(), ElementsAre(coins + 105, 14, 3, 2, 1));
    EXPECT_FALSE(profile->Sale().isOnSale());
}

TEST_F(Rewards, ADiscountStartsTheSaleAndABoosterTheStreak) {
    struct : StreakPort {
        void SetStreakBoost(int minutes) override { boost = minutes; }
        int boost = 0;
    } streak;
    StreakPort::Install(streak);

    // Both rewards use their first number, 2 hours and 30 minutes, although true is passed.
    RewardData::GiveRewardsToPlayer({RewardData::GetDiscountRewards(2, 9), RewardData::GetBoosterRewards(30, 9)}, true);
    EXPECT_TRUE(profile->Sale().isOnSale());
    // The exact comparison needs the clock to give the same time here as during the payment.
    EXPECT_EQ(profile->Sale().SaleExpiryDate(), DateTime::Now() + TimeSpan::FromHours(2));
    EXPECT_TRUE(profile->Progression().Unlock_Streak);
    EXPECT_EQ(streak.boost, 30);
}

TEST_F(Rewards, NothingIsGrantedWithoutAWallet) {
    wallet.GetNode().Destroy();
    // The wallet is gone only once a frame has run. Without it even a discount, which would
    // otherwise start a sale, is refused.
    RunFrames();
    RewardData::GiveRewardsToPlayer({RewardData::GetDiscountRewards(2, 2)}, true);
    EXPECT_FALSE(profile->Sale().isOnSale());
    EXPECT_THAT(reports.Errors(), ElementsAre(EndsWith("couldn't find CurrencyManager Instance")));
}

}  // namespace
}  // namespace corvel
