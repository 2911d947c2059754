/*
 * Follows the special offer from the rule that decides whether it is due to the answer its caller
 * gets. Tests change the remote rules or the offer in the catalogue, show the pop-up through
 * SpecialOfferPort and collect the callback's values. Such a value tells whether the pop-up was
 * shown, not whether something was bought: it is also true after a plain close.
 */
#include "core/localization/Localization.h"
#include "core/remote_config/RemoteConfigManager.h"
#include "engine/device/Settings.h"
#include "game/game_flow/ports/SpecialOfferPort.h"
#include "game/profile/Profile.h"
#include "rewards/shop/IAPIds.h"
#include "rewards/shop/SpecialOfferManager.h"
#include "tests/support/GameTest.h"

namespace corvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr const char* screen = "SpecialOfferPopUp";

class SpecialOffer : public GameTest {
protected:
    void SetUp() override { Launch(); }

    static UnProductedIAP& Offer() { return *IAPIds::Find(IAPIds::SPECIAL_IAP()); }

    void Show() {
        // Far above the number of checks the offer has to wait for, so that showing it does not
        // depend on what earlier calls counted.
        SpecialOfferManager::NotShownCounter() = 1000;
        SpecialOfferPort::Current().ShowSpecialOffer(0, 0, false, [this](bool shown) { answers.push_back(shown); });
    }
    void ShowAndWait() {
        Show();
        RunSeconds(3);
    }
    void Buy() {
        Tap("Buy");
        Settle();
        Tap("Yes");
        Settle();
    }

    std::vector<bool> answers;
};

TEST_F(SpecialOffer, IsDueByLevelCountCoinsAndPlace) {
    auto& rules = *RemoteConfigManager::SpecialOfferSettings();
    rules.THRLVL_SPECIAL_OFFER = 10;
    rules.SPECIAL_OFFER_LEVEL_FRECUENCY = 3;
    rules.SPECIAL_OFFER_MAX_BOUGHT_TIMES = 1;
    SpecialOfferManager::NotShownCounter() = 0;

    struct Step {
        int level, coins, maxCoins, place, bought;
        bool atShop, due;
        int counter;
    };
    // The rows share one counter, so their order matters. Level 9 is below 10 and the second row
    // has reached the purchase limit; neither counts. The next three count 1, 2, 3, which makes
    // the offer due and resets to 0; level -1 passes the threshold. Then 1 coin exceeds the
    // maximum of 0, so the count reaches 3 without a show. A maximum of -1 lifts that limit. With
    // place 0 a check at the shop is not counted; with place 1 a check elsewhere counts to 4, but
    // the offer is due at the shop.
    const Step steps[]{
        {9, 0, 0, 0, 0, false, false, 0},   {10, 0, 0, 0, 1, false, false, 0}, {10, 0, 0, 0, 0, false, false, 1},
        {-1, 0, 0, 0, 0, false, false, 2},  {10, 0, 0, 0, 0, false, true, 0},  {10, 1, 0, 0, 0, false, false, 1},
        {10, 1, 0, 0, 0, false, false, 2},  {10, 1, 0, 0, 0, false, false, 3}, {10, 9, -1, 0, 0, true, false, 3},
        {10, 9, -1, 1, 0, false, false, 4}, {10, 9, -1, 1, 0, true, true, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        rules.SPECIAL_OFFER_MAX_COINS = step.maxCoins;
        rules.SPECIAL_OFFER_PLACE = step.place;
        SpecialOfferManager::BoughtTimes() = step.bought;
        EXPECT_EQ(SpecialOfferManager::SpecialOfferCheck(step.level, step.coins, step.atShop), step.due);
        EXPECT_EQ(SpecialOfferManager::NotShownCounter(), step.counter);
    }
}

TEST_F(SpecialOffer, APurchaseAnswersOnceTheChestHasClosedAndCountsTowardsTheLimit) {
    const int coins = Coins();
    RemoteConfigManager::SpecialOfferSettings()->SPECIAL_OFFER_MAX_BOUGHT_TIMES = 1;
    ShowAndWait();
    EXPECT_THAT(Texts(), IsSupersetOf({"1.99€", "4.99€"}));
    Settings::Set("store.outcome", "fail");
    Buy();
    Settings::Set("store.ready", false);
    Tap("Buy");
    Settle();
    EXPECT_THAT(Texts(), Contains(HasSubstr("isn’t available")));

    Settings::Set("store.ready", true);
    Settings::Set("store.outcome", "ok");
    EXPECT_EQ(SpecialOfferManager::BoughtTimes(), 0);
    Buy();
    EXPECT_TRUE(IsOpen("ChestPopUp"));
    // The caller hears nothing while the chest is open, yet the purchase is already counted in the
    // profile on disk, so closing the game now would not lose it.
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(Profile::LoadFrom(Profile::fileName)->SpecialOffer_BoughtTimes, 1);
    RunUntil([] { return !PopUp::IsAnyPopUpActive(); });
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(Coins(), coins + 1000);
    SpecialOfferManager::NotShownCounter() = 1000;
    EXPECT_FALSE(SpecialOfferManager::SpecialOfferCheck(0, 0, false));
}

TEST_F(SpecialOffer, ClosesOnlyAfterItsEntranceAlsoWithARewardItCannotDraw) {
    RewardData pictureless = RewardData::GetHintRewards(3, 3);
    pictureless.Sprite_Key = "none";
    const std::pair<int, const char*> boosts[]{{60, "1 hour"}, {90, "1:30 hour"}, {119, "2 hours"}};
    for (const auto& [minutes, text] : boosts) {
        Offer().SetRewards({pictureless, RewardData::GetBoosterRewards(minutes, minutes)});
        Show();
        // Close and Back both come too early here and are ignored, as the texts found two seconds
        // later show. The Back after that closes the pop-up.
        RunSeconds(0.4);
        Tap("Close");
        PressBack();
        RunSeconds(2);
        EXPECT_THAT(Texts(), Contains(text));
        EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("Cannot Find Sprite")));
        PressBack();
        Settle();
        EXPECT_FALSE(IsOpen(screen));
    }
    EXPECT_THAT(answers, ElementsAre(true, true, true));
}

TEST_F(SpecialOffer, WithNothingToSellItAnswersAtOnceThatItDidNotShow) {
    Settings::Set("device.online", false);
    Show();
    Settings::Set("device.online", true);
    // The obstacles pile up, and the newest hides the older ones: the id is looked up first, then
    // the product is checked, then the rewards. Being offline adds no report, hence three reports
    // for four answers. The id is changed last because Offer() finds the offer by it.
    Offer().rewards_string.clear();
    Show();
    Offer().hasProduct = false;
    Show();
    Offer().id = "another";
    Show();
    EXPECT_FALSE(IsOpen(screen));
    EXPECT_THAT(answers, ElementsAre(false, false, false, false));
    EXPECT_THAT(TakeReports(),
                ElementsAre(HasSubstr("No valid Rewards"), HasSubstr("Unavalaible"), HasSubstr("Not Found")));
}

TEST_F(SpecialOffer, FitsInLongLanguages) {
    ShowAndWait();
    for (const std::string language : {"English", "German", "Russian"}) {
        Localization::ChangeLanguage(language);
        ExpectFitsBothWays("special-offer-" + language);
    }
}

}  // namespace
}  // namespace corvel
