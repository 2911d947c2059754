/*
 * Drives the chest pop-up from the call that hands it rewards to the event that it has closed. The
 * rewards are paid within that call, while the amounts on screen and the coin counter follow at
 * their own pace, so the tests compare Coins with ShownCoins at chosen moments. Amounts reads what
 * the chest displays, and closes counts the closing events. Failures, replaced chests and other
 * pop-ups on screen must leave both the count and the Android back flag right.
 */
#include "core/localization/Localization.h"
#include "game/currency/CurrencyUI.h"
#include "game/game_flow/GameFlow_Template.h"
#include "rewards/chest/ChestPopUp.h"
#include "tests/support/GameTest.h"

namespace corvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* alias = "ChestPopUp";
const ChestOptions starterKit{.Title_Key = "<STARTERKIT>", .handleAndroidBack = true};

class Chest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        GEvent_ChestPopUp_Closed::RegisterListener([](auto&) { ++closes; });
        startCoins = Coins();
    }

    static std::vector<RewardData> Rewards(const char* text) { return RewardData::Deserialize_Rewards(text); }
    static int ShownCoins() { return CurrencyUI::GetInstance("Money")->Current_Currency(); }
    static std::vector<std::string> Amounts() {
        std::vector<std::string> texts = Texts();
        // The chest writes its amounts as x100 or x3, so the leading x tells them from titles and
        // button texts.
        std::erase_if(texts, [](const std::string& text) { return !text.starts_with('x'); });
        return texts;
    }

    // Static so that the listener, which captures nothing, can reach it. SetUp does not reset it,
    // so the expected counts need a test to start at zero.
    static inline int closes = 0;
    int startCoins = 0;
};

TEST_F(Chest, WaitsForATapAndPaysOnce) {
    ChestPort::Current().SetChest_Normal(Rewards("100;3"), starterKit);
    EXPECT_EQ(Coins(), startCoins + 100);
    RunSeconds(10);
    EXPECT_THAT(Texts(), Contains("Starter kit"));
    EXPECT_THAT(Amounts(), IsEmpty());
    EXPECT_TRUE(GameFlow_Template::i()->NoAndroidBack);
    ExpectFitsBothWays("chest-closed");

    Tap("Chest");
    RunSeconds(2);
    EXPECT_THAT(Amounts(), ElementsAre("x100", "x3"));
    // The 100 coins are already owned, but the counter holds the old sum until the chest has
    // closed.
    EXPECT_EQ(ShownCoins(), startCoins);

    RunSeconds(5);
    EXPECT_FALSE(IsOpen(alias));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(GameFlow_Template::i()->NoAndroidBack);
    EXPECT_EQ(ShownCoins(), startCoins + 100);
    EXPECT_EQ(Held("Hint"), 3);
}

TEST_F(Chest, ShowsFiveRewardsAtMostWithTheCoinsFirst) {
    std::vector<RewardData> rewards = Rewards(";1;2;3;4");
    rewards.push_back(RewardData::GetBoosterRewards(30, 30));
    rewards.push_back(RewardData::GetCoinsRewards(60, 60));
    ChestPopUp::SetChest_ThankYou(rewards, true);
    // Unlike the normal chest, this one has the counter at the new sum as soon as the call
    // returns.
    EXPECT_EQ(ShownCoins(), startCoins + 60);
    RunSeconds(2);
    // Six rewards compete for five places: the coins move from last to first, and the booster of
    // 30 drops out with a report.
    EXPECT_THAT(Amounts(), ElementsAre("x60", "x1", "x2", "x3", "x4"));
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("more rewards than we can show")));

    Tap("Collect");
    Settle();
    EXPECT_EQ(closes, 1);
}

TEST_F(Chest, EveryFailureClosesItWithinTheCall) {
    // The unknown title stops the display but not the payment: the 20 coins are kept.
    ChestPopUp::SetChest_Normal(Rewards("20"), {.Title_Key = "<NONE>", .Image_Key = "none", .handleAndroidBack = true});
    EXPECT_EQ(Coins(), startCoins + 20);
    ChestPopUp::SetChest_ThankYou({});
    PopUp::ShowAdvancedPopUp(alias);

    EXPECT_EQ(closes, 3);
    EXPECT_FALSE(IsOpen(alias));
    EXPECT_FALSE(GameFlow_Template::i()->NoAndroidBack);
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("<NONE> Does not exists"), HasSubstr("Amount of Data is 0"),
                                           HasSubstr("We have No data")));
}

TEST_F(Chest, OneChestMayReplaceOrFollowAnother) {
    ChestPopUp::SetChest_Normal(Rewards("100;3"), starterKit);
    RunSeconds(1);
    GEvent_ChestPopUp_Closed::RegisterListener([](auto&) {
        // Relies on SetUp's listener having counted this closing first. Without the condition the
        // chest of 7 would be followed by another each time it closed.
        if (closes == 1) ChestPopUp::SetChest_ThankYou(Rewards("7"));
    });
    ChestPopUp::SetChest_ThankYou(Rewards("2h"));
    RunSeconds(2);
    EXPECT_THAT(Amounts(), ElementsAre("x2"));

    Tap("Collect");
    RunSeconds(2.5);
    EXPECT_THAT(Amounts(), ElementsAre("x7"));
    RunSeconds(5);
    // Three chests were set but two closings counted, because the replaced one raises no event.
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(GameFlow_Template::i()->NoAndroidBack);
}

TEST_F(Chest, StaysOverAScreenThatOpensAfterIt) {
    ChestPopUp::SetChest_Normal(Rewards("100;3"), starterKit);
    PopUp::ShowAdvancedPopUp(PopUp::QUEST_ADV_POPUP);
    RunSeconds(1);
    Tap("OpenChest");
    RunSeconds(2);
    // The amounts appear only after a tap on the chest, so seeing them proves that the tap got
    // through to it.
    EXPECT_THAT(Amounts(), ElementsAre("x100", "x3"));
}

TEST_F(Chest, EveryLayoutFits) {
    // The rows go from one reward to five, so that each number of places is laid out once.
    for (const auto& [language, rewards] : {std::pair("EN", "2500"), std::pair("DE", "100;3"), std::pair("RU", "9;1;2"),
                                            std::pair("FR", ";1;2;3;4"), std::pair("ES", "12000;10;2;3;4")}) {
        Localization::ChangeLanguage(language);
        ChestPopUp::SetChest_ThankYou(Rewards(rewards));
        RunSeconds(2.2);
        ExpectFitsBothWays(std::string("chest-") + language);
    }
}

}  // namespace
}  // namespace corvel
