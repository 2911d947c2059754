/*
 * Checks the player's currency wallet and the counters that show it. Every test starts with 100 of
 * Money, changes the balance through the wallet, a reward or a counter call, and then compares the
 * stored amount with the label text. The two may differ for a while: the stored amount changes at
 * once, while a label can jump, roll over time, wait for flying coins or stay as it was. Time
 * passes only when a test runs frames or seconds, so the order of changes, waits and checks
 * matters.
 */
#include <climits>

#include "engine/layout/ContentSizeFitter.h"
#include "engine/scene/Template.h"
#include "game/currency/CurrencyUIView.h"
#include "tests/game/PlayerData.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/RemoteModels.h"
#include "tests/support/ScreenTest.h"
#include "ui/particles/ParticleManager.h"
#include "ui/resolution/ResolutionChecker.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Wallet : public ScreenTest, protected PlayerData {
protected:
    Wallet() {
        Scenes::AddNode("Checker").Add<ResolutionChecker>().AvoidFirstCheck = true;
        // Set before a test calls Initialize, which keeps an amount that is already there: Money
        // is still 100 afterwards, also where the settings do not list it.
        wallet.SetCurrency("Money", 100);
    }

    static int Shown(const kit::Counter& counter) { return std::stoi(counter.label.GetText()); }

    CapturedReports reports;
    int calls = 0;
    const Action count = [this] { ++calls; };
};

TEST_F(Wallet, AKeyStartsFromItsInitialAmountAndOthersNeverAppear) {
    wallet.Initialize(
        std::make_shared<CurrencySettings>(CurrencySettings{.InitialCurrencies = {{"Bees", 3}, {"Hint", 3}}}));
    // Hint goes from 3 to 5. Gems is neither listed in the settings nor held by the player, so
    // adding 2 stores nothing, removing even 0 fails, and reading it gives -12345, the answer for
    // an unknown key.
    EXPECT_EQ(wallet.GetCurrency("Bees"), 3);
    wallet._AddCurrency("Hint", 2);
    wallet._AddCurrency("Gems", 2);
    EXPECT_FALSE(wallet._RemoveCurrency("Gems", 0));
    EXPECT_EQ(wallet.GetCurrency("Gems"), -12345);
    EXPECT_EQ(profile->Currency, SerializedCurrencyDictionary({{"Money", 100}, {"Bees", 3}, {"Hint", 5}}));

    // 100 + INT_MAX does not fit in an int, so the sum stops at INT_MAX instead of wrapping round
    // to a negative balance.
    wallet._AddCurrency("Money", INT_MAX);
    EXPECT_EQ(wallet.GetCurrency("Money"), INT_MAX);

    // Without a profile even a key that had an amount reads as unknown.
    flow.Profile = nullptr;
    EXPECT_EQ(wallet.GetCurrency("Bees"), -12345);
}

TEST_F(Wallet, APriceIsRemoteAndIsPaidInFullOrNotAtAll) {
    UseRemoteText("GAME_PLAY", R"({"HINT_COST": 50, "ROCKET_COST": 101})");
    wallet.Initialize(Resources::Load<CurrencySettings>("CurrencySettings"));
    // This price is not in the remote text above, so the value comes from the loaded settings.
    EXPECT_GT(wallet.GetCost("PlayerWon_Score"), 0);

    // With 100 of Money, Rocket at 101 is one too dear and is refused whole. A name without a
    // price is refused too, not given away for nothing. Two Hints at 50 then take exactly 100,
    // which also shows that the refusals took nothing.
    EXPECT_FALSE(wallet.RemoveCurrency_UpdateUIInstant("Money", "Rocket"));
    EXPECT_FALSE(wallet.RemoveCurrency_UpdateUIInstant("Money", "Unpriced"));
    EXPECT_FALSE(wallet.RemoveCurrency_UpdateUIAnimate("Money", "Unpriced", true, 1));
    EXPECT_TRUE(wallet.RemoveCurrency_UpdateUIInstant("Money", "Hint"));
    EXPECT_TRUE(wallet.RemoveCurrency_UpdateUIAnimate("Money", "Hint", true, 1));
    EXPECT_EQ(wallet.GetCurrency("Money"), 0);
}

TEST_F(Wallet, AnInstantChangeReachesTheNewestCounterAndASilentOneNone) {
    const kit::Counter older = AddCoinCounter(Root());
    const kit::Counter newer = AddCoinDisplay(Root());
    // The silent reward of 5 is stored, but a second later the label still says 100. The next
    // reward of 5 makes the counter read the stored total, so it jumps to 110 and not to 105.
    RewardData::GiveRewardsToPlayer({RewardData::GetCoinsRewards(5, 5)}, false);
    RunSeconds(1);
    EXPECT_EQ(Shown(newer), 100);
    RewardData::GiveRewardsToPlayer({RewardData::GetCoinsRewards(5, 5)}, true);
    EXPECT_EQ(Shown(newer), 110);
    EXPECT_EQ(Shown(older), 100);

    // With the newest counter inactive, the change goes to the older one. That one skipped both
    // rewards and moves straight from 100 to 109.
    newer.node.SetActive(false);
    ResolutionChecker::ScreenOrientation = Orientation::Landscape;
    wallet.RemoveCurrency_UpdateUIInstant("Money", 1);
    EXPECT_EQ(Shown(older), 109);
}

TEST_F(Wallet, CountersRollTogetherWithoutOvershootingAndCallBackOnce) {
    const kit::Counter first = AddCoinCounter(Root());
    const kit::Counter second = AddCoinDisplay(Root());
    RunFrames();
    // The balance goes from 100 to 1000. The third sample, taken two frames into the roll, must
    // lie strictly between the two, and the sorted samples rule out a step back. Both counters
    // roll, yet the callback is made once for the change and not once for each counter.
    wallet.AddCurrency_UpdateUIAnimate(
        "Money", 900, {.AnimateCurrencyUI = true, .currencyUI_AnimationTime = 0.11F, .currencyUI_callback = count});

    std::vector<int> shown;
    for (int frame = 0; frame < 10; ++frame, RunFrames()) shown.push_back(Shown(first));
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_THAT(shown[2], testing::AllOf(testing::Gt(100), testing::Lt(1000)));
    EXPECT_EQ(shown.back(), 1000);
    EXPECT_EQ(Shown(second), 1000);
    EXPECT_EQ(calls, 1);
}

TEST_F(Wallet, ASecondRollTakesOverFromWhatIsShown) {
    const kit::Counter counter = AddCoinCounter(Root());
    // The first roll heads for 200 and is cut short after a quarter of a second. The second starts
    // from the amount on the label, not from 200, and takes one second to reach 0, so half a
    // second later about half of that amount is left. Only the second roll has a callback.
    wallet.AddCurrency_UpdateUIAnimate("Money", 100, {.AnimateCurrencyUI = true});
    RunSeconds(0.25);
    const int halfway = Shown(counter);
    wallet.RemoveCurrency_UpdateUIAnimate("Money", 200, true, 1, count);
    EXPECT_NEAR(Shown(counter), halfway, 5);
    RunSeconds(0.5);
    EXPECT_NEAR(Shown(counter), halfway / 2.0, 5);
    RunSeconds(0.6);
    EXPECT_EQ(Shown(counter), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(Wallet, TheNextScreensCounterShowsWhatARollDidNotReach) {
    const kit::Counter left = AddCoinCounter(Root());
    wallet.AddCurrency_UpdateUIAnimate("Money", 100, {.AnimateCurrencyUI = true});
    RunFrames(5);
    // The counter goes while its roll is under way, but 200 is already stored. A counter added
    // later reads that amount at once, without running a frame first.
    left.node.Destroy();
    RunFrames();
    EXPECT_EQ(Shown(AddCoinCounter(Root())), 200);
}

TEST_F(Wallet, RollingAllCountersCallsBackAfterTheActiveOnes) {
    // No counter exists yet, so there is nothing to wait for and the callback comes before the
    // call returns.
    CurrencyUI::UpdateAndAnimate_AllInstances(0.5F, count);
    EXPECT_EQ(calls, 1);

    const kit::Counter counter = AddCoinCounter(Root());
    // The inactive counter must not hold up the callback. It comes with the end of the active
    // one's roll, between 0.4 and 0.6 seconds for a roll of 0.5.
    AddCoinCounter(Root()).node.SetActive(false);
    wallet._AddCurrency("Money", 500);
    CurrencyUI::UpdateAndAnimate_AllInstances(0.5F, count);
    RunSeconds(0.4);
    EXPECT_EQ(calls, 1);
    RunSeconds(0.2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Shown(counter), 600);
}

TEST_F(Wallet, TheCounterRollsOnlyWhenTheCoinsHaveFlownToIt) {
    Instantiate(BuildParticlesSystem, Scenes::Kept());
    const kit::Counter counter = AddCoinCounter(Root());
    std::string heard;
    wallet.AddCurrency_UpdateUIAnimate(
        "Money", 25,
        {.AnimateParticles = true,
         .Particles_StartPoint = Root().WorldPosition(),
         .AnimateCurrencyUI = true,
         .currencyUI_callback = [&] { heard += " rolled to " + counter.label.GetText(); },
         .Particles_firstCoinCallback = [&] { heard += "arrived at " + counter.label.GetText(); },
         .Particles_finalCallback = count});
    // The money is in the wallet before any coin has landed. Only the label waits for the flight.
    EXPECT_EQ(wallet.GetCurrency("Money"), 125);
    const std::vector<MoneyParticle*> coins = Scenes::FindAll<MoneyParticle>();
    ASSERT_EQ(coins.size(), 9U);

    // The first coin lands while the label still says 100, and the roll begins after that. The
    // coins still exist at the end of the flight, resting on the counter's icon.
    RunSeconds(4);
    EXPECT_EQ(heard, "arrived at 100 rolled to 125");
    EXPECT_EQ(calls, 1);
    EXPECT_LT(glm::distance(coins[0]->GetNode().WorldPosition(), counter.icon.GetNode().WorldPosition()), 0.01F);
}

TEST_F(Wallet, ACounterRollsForTheTimeItsCallerGivesAlsoAfterAFlight) {
    Instantiate(BuildParticlesSystem, Scenes::Kept());
    const kit::Counter counter = AddCoinCounter(Root());
    bool arrived = false;
    wallet.AddCurrency_UpdateUIAnimate("Money", 25,
                                       {.AnimateParticles = true,
                                        .Particles_StartPoint = Root().WorldPosition(),
                                        .AnimateCurrencyUI = true,
                                        .currencyUI_AnimationTime = 1,
                                        .Particles_firstCoinCallback = [&] { arrived = true; }});
    while (!arrived) RunSeconds(0.05);
    // The one second of rolling counts from the first coin's arrival, not from the call: 0.6
    // seconds after landing the label is still short of 125, and after 1.2 it is there.
    RunSeconds(0.6);
    EXPECT_LT(Shown(counter), 125);
    RunSeconds(0.6);
    EXPECT_EQ(Shown(counter), 125);
}

TEST_F(Wallet, CoinsWithNowhereToStartFromAreReportedAndStillCounted) {
    const kit::Counter counter = AddCoinCounter(Root());
    // No start point is given, so no coins fly. The label must not wait for an arrival that never
    // comes: it rolls at once and a single warning is left.
    wallet.AddCurrency_UpdateUIAnimate("Money", 20, {.AnimateParticles = true, .AnimateCurrencyUI = true});
    RunSeconds(0.6);
    EXPECT_EQ(Shown(counter), 120);
    EXPECT_THAT(reports.Warnings(), ElementsAre(HasSubstr("no tengo punto inicial")));
}

TEST_F(Wallet, ALongAmountFixesTheWidthOfItsFrame) {
    Node& frame = Root().AddChild("Frame");
    auto& counter = frame.Add<CurrencyUI_ManagedOverflow>();
    counter.ChildRT = frame;
    counter.myContentFitter = frame.Add<ContentSizeFitter>();
    // The fitter is on up to 99999 and off from 100000, where the frame gets a fixed width. The
    // number itself decides, not its length: -100000 is longer on screen, yet it turns the fitter
    // on again.
    for (const auto& [amount, fits] : {std::pair(99999, true), {100000, false}, {-100000, true}, {1000000, false}}) {
        counter.ChangeText(amount);
        EXPECT_EQ(counter.myContentFitter->IsEnabled(), fits) << amount;
    }
    EXPECT_EQ(frame.Size().x, 285);
}

TEST_F(Wallet, TheCoinCounterIsAButtonThatShowsASale) {
    const kit::Counter counter = AddCoinCounter(Root());
    counter.button.OnClick.Add(&flow, count);
    RunFrames();
    Tap("Coins");
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(Texts(), ElementsAre("100"));

    // During a sale the plus gives way to a percent text, and 100 + 123356 gives six digits that
    // must still fit on the label. Cancelling the sale brings the plus back at once, without a
    // frame in between.
    profile->Sale().SetSale(IAP_SaleType::Sale50percent, TimeSpan::FromHours(1));
    wallet.AddCurrency_UpdateUIInstant("Money", 123356);
    AddCoinDisplay(Root(), kit::TopLeft(kit::counterSize, {40, 58}));
    RunFrames();
    EXPECT_THAT(Texts(), ElementsAre("123456", "%", "123456"));
    EXPECT_FALSE(counter.label.Overflows());
    EXPECT_FALSE(counter.plus.IsActive());
    Shot("coin-counters");

    profile->Sale().CancelSale(false);
    EXPECT_TRUE(counter.plus.IsActive());
}

}  // namespace
}  // namespace corvel
