/*
 * Checks how IAPIds::GenerateIAPs() turns a list of market ids into priced offers, and how one
 * offer words its price and its discount. The objects are built in place, so the game is not
 * launched.
 */
#include <gmock/gmock.h>

#include "rewards/shop/IAPIds.h"
#include "tests/support/CapturedReports.h"

namespace corvel {
namespace {

using testing::ElementsAre;

std::vector<std::string> Listing(const std::string& twinMark, const std::vector<std::string>& ids) {
    MarketData market{.discount_identifier = twinMark};
    for (const std::string& id : ids) market.IAPs.push_back({.id = id});
    std::vector<std::string> lines;
    for (const auto& offer : IAPIds::GenerateIAPs(market)) lines.push_back(offer.id + " " + offer.Price_string());
    return lines;
}

TEST(Catalogue, TwinsFollowTheRegularOffersAtHalfTheirStandByPrice) {
    const CapturedReports reports;
    // Generated prices rise with the place in the list: 1.99 for a, 2.99 for b. The second a is
    // reported and takes no place. b_x costs half of b, 2.99 / 2 = 1.495; lone_x has no original
    // and gets half of 0.99.
    EXPECT_THAT(Listing("_x", {"b_x", "a", "a", "b", "lone_x"}),
                ElementsAre("a 1.99€", "b 2.99€", "b_x 1.495€", "lone_x 0.495€"));
    EXPECT_THAT(reports.Errors(), ElementsAre("IAPIds: la compra: a está repetido"));
    EXPECT_THAT(Listing("", {"b_x", "b"}), ElementsAre("b_x 1.99€", "b 2.99€"));
}

TEST(Catalogue, PricesShowTheStoresCurrency) {
    const std::pair<const char*, const char*> cases[]{
        {"EUR", "2.50€"}, {"USD", "2.50$"}, {"GBP", "2.50£"}, {"AUD", "2.50AUD"}};
    for (const auto& [code, text] : cases) {
        UnProductedIAP offer;
        offer.Initialize_Price(Decimal(250, 2), code);
        EXPECT_EQ(offer.Price_string(), text);
        offer.FakeIAP = true;
        EXPECT_EQ(offer.Price_string(), "0.99€");
    }
}

TEST(Catalogue, ADiscountIsRoundedToFivePercent) {
    // The share is what is still paid, in steps of 5%: 47 of 100 gives 0.45, not 0.55. The tie at
    // 42.5% goes down to 0.4, and a full price of zero gives 0.
    const std::tuple<int, int, float> cases[]{{249, 499, 0.5F}, {48, 100, 0.5F},   {47, 100, 0.45F},
                                              {1, 100, 0},      {425, 1000, 0.4F}, {99, 0, 0}};
    for (const auto& [cents, fullCents, share] : cases) {
        const SaleParameters sale{.OriginalPrice = Decimal(fullCents, 2), .RealPrice = Decimal(cents, 2)};
        EXPECT_FLOAT_EQ(sale.Discount(), share) << cents << " of " << fullCents;
    }
}

}  // namespace
}  // namespace corvel
