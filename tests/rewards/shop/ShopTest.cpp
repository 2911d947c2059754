/*
 * Drives the shop pop-up as a player would: a test prepares the store through Settings, launches
 * the game, opens the pop-up, taps a row and answers the store's card, then looks at coins, texts
 * and open pop-ups. The offers in IAPIds are shared with the game, so a change made to them after
 * Launch() shows at the next Open().
 */
#include "core/localization/Localization.h"
#include "engine/device/Settings.h"
#include "game/profile/Profile.h"
#include "rewards/shop/IAPIds.h"
#include "rewards/shop/StoreConnection.h"
#include "tests/support/GameTest.h"
#include "tests/support/RemoteModels.h"
#include "ui/widgets/FadeCanvas.h"

namespace corvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr const char* shop = "MarketPopUp";

class Market : public GameTest {
protected:
    static void Open() {
        PopUp::ShowAdvancedPopUp(shop);
        RunSeconds(1.2);
    }
    static void StartSale() { Player().Sale().SetSale(IAP_SaleType::Sale50percent, TimeSpan::FromHours(26)); }

    /// The ids of the rows, in catalogue order.
    static std::vector<std::string> Listed() {
        // Keeps the offers whose row exists below the pop-up and is active, so a hidden row counts
        // as not listed. The pop-up is looked up by its alias, so Open() has to come first.
        const Node& screen = PopUp::i()->AdvancedPopUps.At(shop)->GetNode();
        std::vector<std::string> ids;
        for (const UnProductedIAP& offer : IAPIds::IAPs()) {
            const Node* row = screen.FindBelow(offer.id);
            if (row && row->IsActiveInHierarchy()) ids.push_back(offer.id);
        }
        return ids;
    }

    // Needs the shop open with the row in reach. The first wait lets the store's card come up,
    // because the answer is tapped there.
    void Buy(const std::string& id, const char* answer = "Yes") {
        Tap(id + "/Line/End/Buy");
        Settle();
        Tap(answer);
        Settle();
    }
};

TEST_F(Market, EveryShippedOfferHasATwinAtHalfPriceThatPaysTheSame) {
    Launch();
    Open();
    // Taken before the sale starts, because from then on the list holds the twins in place of
    // these offers.
    const std::vector<std::string> regular = Listed();
    ASSERT_THAT(regular, testing::Not(IsEmpty()));
    StartSale();
    Open();
    EXPECT_EQ(Listed().size(), regular.size());
    for (const std::string& id : Listed()) {
        const UnProductedIAP& twin = *IAPIds::Find(id);
        EXPECT_THAT(regular, Contains(twin.original_iap));
        EXPECT_EQ(twin.Rewards(), IAPIds::Find(twin.original_iap)->Rewards()) << id;
        EXPECT_EQ(twin.Sale.Discount(), 0.5F) << id;
    }
}

TEST_F(Market, ListsOnlyWhatCanBeSoldToThisPlayer) {
    Settings::Set("store.prices", Json::Object{{"coins_600", ""}, {"coins_250", "1.09"}});
    Settings::Set("store.currency", "USD");
    Launch();
    IAPIds::Find("coins_2000")->rewards_string.clear();
    Player().SetOnlyCorvelGame(true);
    Open();
    EXPECT_THAT(Listed(), ElementsAre("coins_250", "coins_5000"));
    EXPECT_THAT(Texts(), IsSupersetOf({"250", "1.09$"}));
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("coins_2000 has no rewards")));

    for (UnProductedIAP& offer : IAPIds::IAPs()) offer.hasProduct = false;
    Open();
    EXPECT_THAT(Texts(), Contains(HasSubstr("shelves are empty")));
}

TEST_F(Market, StaysShutWhileTheStoreIsNotReady) {
    Settings::Set("store.ready", false);
    Launch();
    Tap("Shop");
    Settle();
    EXPECT_FALSE(IsOpen(shop));
    EXPECT_THAT(Texts(), IsSupersetOf({"The shop isn’t available right now.", "Play"}));
}

TEST_F(Market, APurchaseThatIsNotCompletedPaysNothing) {
    Launch();
    Open();
    const int coins = Coins();
    Buy("coins_250", "No");
    for (const char* outcome : {"fail", "cancel"}) {
        Settings::Set("store.outcome", outcome);
        Buy("coins_250");
    }
    // Asked of the store directly: the first request is taken, a second one is refused while the
    // card of the first is open. The first Back then closes that card and leaves the shop
    // standing; the next one closes the shop.
    ASSERT_TRUE(StoreConnection::Purchase("coins_250"));
    EXPECT_FALSE(StoreConnection::Purchase("coins_250")) << "the card is asking";
    Settle();
    PressBack();
    RunSeconds(1.5);
    EXPECT_EQ(Coins(), coins);
    EXPECT_THAT(PopUp::ActiveAliases(), ElementsAre(shop));
    PressBack();
    RunSeconds(1.2);
    EXPECT_FALSE(IsOpen(shop));
}

TEST_F(Market, ALatePurchaseIsPaidAndDoesNotBringTheShopBack) {
    Launch();
    UseRemoteText("IAPS", R"({"NOCOINS_STORE": 0})");
    for (const double late : {1.0, 5.0}) {
        Settings::Set("store.seconds", late);
        const int coins = Coins();
        Open();
        Buy("coins_600");
        Tap("Close");
        // The chest has to be awaited first. Once the shop is closed there may be no pop-up for a
        // while, so the next condition alone could hold before the purchase is paid.
        RunUntil([] { return IsOpen("ChestPopUp"); });
        RunUntil([] { return !PopUp::IsAnyPopUpActive(); });
        EXPECT_EQ(Coins(), coins + 600);
    }
}

TEST_F(Market, BackWhileItOpensOffersFreeCoinsAndGivesTheSceneBack) {
    Launch();
    Tap("Coins");
    // Short enough for Back to arrive during the opening; the alpha of 1 below shows that the
    // scene is fully visible again.
    RunSeconds(0.2);
    PressBack();
    RunSeconds(1.2);
    EXPECT_THAT(PopUp::ActiveAliases(), ElementsAre("CurrencyAdsPopUp"));
    EXPECT_EQ(FadeCanvas::i()->myCG->alpha, 1);
}

TEST_F(Market, FitsInLongLanguages) {
    Launch();
    Open();
    ExpectFitsBothWays("shop-en");
    StartSale();
    for (const std::string language : {"German", "Russian"}) {
        Localization::ChangeLanguage(language);
        Open();
        ExpectFitsBothWays("shop-sale-" + language);
        Drag({{200, 300}, {200, 700}, {200, 900}});
        RunSeconds(2);
        ExpectFitsBothWays("shop-packs-" + language);
        // Puts the card up without a tap on the row. Back closes it again, so that it does not
        // cover the shop in the next language.
        StoreConnection::Purchase("pack_large_sale");
        Settle();
        ExpectFitsBothWays("store-card-" + language);
        PressBack();
        Settle();
    }
}

}  // namespace
}  // namespace corvel
