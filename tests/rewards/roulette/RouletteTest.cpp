/*
 * Plays the prize wheel from opening to payment, with tables that SettingOf writes as remote
 * settings. Open goes through the same port as the game, Spin taps and waits for the wheel to
 * rest, and the tests compare the slice under the pointer with the coins gained. Prizes with a
 * second amount wait for a choice, while the others pay and close by themselves, which decides
 * whether a test has to tap again. The last tests look at the shipped tables, the layout and
 * settings that cannot be used.
 */
#include <map>
#include <set>

#include <fmt/format.h>

#include "core/localization/Localization.h"
#include "core/remote_config/RemoteConfigManager.h"
#include "engine/device/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/ports/RoulettePort.h"
#include "platform/Strings.h"
#include "rewards/roulette/LootRules.h"
#include "rewards/roulette/Roulette.h"
#include "rewards/roulette/RouletteLootManager.h"
#include "rewards/roulette/RoulettePopUp.h"
#include "sdk/ads/AdStage.h"
#include "tests/support/GameTest.h"
#include "tests/support/RemoteModels.h"

namespace corvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* chest = "ChestPopUp";

struct Prize {
    std::string text;
    int tier = 1;
    int chances = 1;
};

// The table in the text always has the id 7, so any other number here gives a progression that
// points to a missing table. UN is the set that serves a language without one of its own. Doubled
// braces stand for single ones in the format string.
std::string SettingOf(const std::vector<Prize>& prizes, const std::string& language = "UN", int table = 7) {
    std::vector<std::string> loots;
    for (const auto& [text, tier, chances] : prizes) {
        loots.push_back(fmt::format(R"({{"reward_string": "{}", "tier": {}, "chances": {}}})", text, tier, chances));
    }
    return fmt::format(R"({{"LOOTS": {{"chance_base": 100, "tables": [{{"id": 7, "loots": [{}]}}],
                       "progression_sets": [{{"language": "{}", "progression": [{{"roulette_id": {}}}]}}]}}}})",
                       Join(loots, ","), language, table);
}

class PrizeWheel : public GameTest {
protected:
    void SetUp() override {
        Launch();
        startCoins = Coins();
        GEvent_PopUpRoulette_Closed::RegisterListener([](auto&) { ++closes; });
        GEvent_PopUpRoulette_Rewarded::RegisterListener([](auto& event) { watchedFor.push_back(event.rewardType); });
    }

    void Open() {
        RoulettePort::Current().OpenAfterLevel();
        popUp = Scenes::Find<RoulettePopUp>();
        RunSeconds(1);
    }
    void OpenWith(const std::vector<Prize>& prizes) {
        UseRemoteText("ROULETTE", SettingOf(prizes));
        Open();
    }
    Roulette& Wheel() const { return *popUp->roulette; }
    void AwaitStop() const {
        // The further second leaves time for what follows the stop, such as the payment or the
        // choice of prizes.
        RunUntil([this] { return Wheel().Rotating() == RotationState::Stopped; });
        RunSeconds(1);
    }
    void Spin() {
        Tap("Spin");
        // Lets the spin get going first: a wheel that still reads as stopped would end the wait at
        // once.
        Settle();
        AwaitStop();
    }
    static void AwaitClose() {
        // Waits for the chest as well, since no pop-up at all may be left.
        RunUntil([] { return PopUp::ActiveAliases().empty(); });
    }
    int Gained() const { return Coins() - startCoins; }

    /// The amount that is seen nearest to the pointer.
    std::string UnderThePointer() const {
        const Vec2 pointer = CenterOf(*Wheel().GetNode().Find("Pointer"));
        const auto distance = [&](const Text* text) { return glm::distance(CenterOf(text->GetNode()), pointer); };
        const Text* nearest = std::ranges::min(Wheel().Rotator->GetAllInChildren<Text>(), {}, distance);
        // The nearest text alone would also be found with the pointer near the edge of a slice.
        // This asks for it to be centred.
        EXPECT_NEAR(CenterOf(nearest->GetNode()).x, pointer.x, 1);
        return nearest->GetText();
    }

    static inline int closes = 0;
    static inline std::vector<std::string> watchedFor;
    Ref<RoulettePopUp> popUp;
    int startCoins = 0;
};

TEST_F(PrizeWheel, StopsOnTheSliceThatItPays) {
    // The amounts all differ, so the coins gained name the slice. Tiers 2 and 3 are mixed in
    // because they too must pay what is shown.
    UseRemoteText("ROULETTE", SettingOf({{"1"}, {"2"}, {"3", 2}, {"4", 3}, {"5"}}));
    std::set<int> seen;
    for (int spin = 0; spin < 12; ++spin) {
        // Taken anew each round, so that Gained covers this spin alone.
        startCoins = Coins();
        Open();
        Wheel().default_SpinDirection =
            spin % 2 == 0 ? RouletteDirection_internal::Left : RouletteDirection_internal::Right;
        Spin();
        EXPECT_EQ(UnderThePointer(), "+" + std::to_string(Gained()));
        seen.insert(Gained());
        AwaitClose();
    }
    // Guards against a wheel that stops at the same place each time. With five equal weights,
    // twelve fair spins show fewer than three prizes about once in 6000 runs.
    EXPECT_GE(seen.size(), 3U);
    EXPECT_EQ(closes, 12);
}

TEST_F(PrizeWheel, PrizesFollowTheirWeights) {
    OpenWith({{"1", 1, 6}, {"2", 1, 0}, {"3", 1, 3}, {"4", 1, 1}});
    std::map<int, int> wins;
    for (int spin = 0; spin < 2000; ++spin) {
        Wheel().Initialize(1);
        // The result runs from 0 to 1 around the wheel, so times four and cut to a whole number it
        // is the slice. No time passes in the loop: the draw alone is tested, not the turning.
        ++wins[static_cast<int>(Wheel().Spin(nullptr, nullptr, RouletteDirection::Random).SpinResult * 4)];
    }
    // Weights of 6, 0, 3 and 1 out of 10 give 1200, 0, 600 and 200 of 2000 spins. The margins are
    // a little over three standard deviations, which is about 22 for the first slice, so a chance
    // failure is rare but possible.
    EXPECT_NEAR(wins[0], 1200, 70);
    EXPECT_EQ(wins[1], 0);
    EXPECT_NEAR(wins[2], 600, 70);
    EXPECT_NEAR(wins[3], 200, 50);
}

TEST_F(PrizeWheel, PaysOnceHoweverItIsTapped) {
    OpenWith({{"20c60"}});
    // Going back must not close the wheel before it has been spun.
    Back();
    Tap("Spin");
    RunSeconds(1);
    Tap("PrizeWheel");
    AwaitStop();
    // A tap on the wheel once it has stopped must not turn it again, nor pay while the choice
    // between 20 and 60 is open.
    Tap("PrizeWheel");
    Settle();
    EXPECT_EQ(Wheel().Rotating(), RotationState::Stopped);
    EXPECT_EQ(Gained(), 0);

    // Held by reference so that both taps go to the same button, even if the first one changes
    // what a search by name would find.
    const Node& claim = *popUp->GetNode().FindBelow("Claim");
    Tap(claim);
    Tap(claim);
    AwaitClose();
    EXPECT_EQ(Gained(), 20);
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(watchedFor, IsEmpty());
    EXPECT_FALSE(GameFlow_Template::i()->NoAndroidBack);
}

TEST_F(PrizeWheel, AVideoRaisesThePrizeEvenAfterOneHasFailed) {
    OpenWith({{"20c60"}});
    Spin();
    Settings::Set("ads.show", "fail");
    Tap("WatchVideo");
    RunSeconds(6);
    Settings::Set("ads.show", "ok");
    Tap("WatchVideo");
    RunUntil(sdk::AdStage::IsTaken);
    // The default countdown of 5 seconds has to run out before the close button is tapped.
    RunSeconds(6);
    Tap("CloseAd");
    RunSeconds(2);
    EXPECT_THAT(Texts(), Contains("x60"));
    AwaitClose();
    // The 60 takes the place of the 20 and is not added to it.
    EXPECT_EQ(Gained(), 60);
    EXPECT_THAT(watchedFor, ElementsAre("Money"));
}

TEST_F(PrizeWheel, TheTopTierGoesStraightToTheChest) {
    OpenWith({{"20c60", 3}});
    Spin();
    // There is a second amount, but in tier 3 nobody is asked: the chest opens with the plain 20.
    EXPECT_TRUE(IsOpen(chest));
    EXPECT_EQ(Gained(), 20);
}

TEST_F(PrizeWheel, ClosedInMidSpinItPaysNothingAndSpinsAgainNextTime) {
    int finished = 0;
    UseRemoteText("ROULETTE", SettingOf({{"20"}}));
    RoulettePort::Current().OpenFromNotification([&] { ++finished; });
    RunSeconds(1);
    Tap("Spin");
    RunSeconds(1);
    PopUp::CloseAllAdvancedPopUps(false);
    // Long enough for the spin to have ended, had it gone on behind the closed pop-up.
    RunSeconds(6);
    EXPECT_EQ(Gained(), 0);
    EXPECT_EQ(finished, 1);

    Open();
    Spin();
    AwaitClose();
    EXPECT_EQ(Gained(), 20);
    // The callback belongs to the opening from the notification, so the second opening must not
    // call it again.
    EXPECT_EQ(finished, 1);
}

TEST_F(PrizeWheel, AnEndlessSpinEndsAtATouchOrAfterItsTimeOut) {
    UseRemoteText("ROULETTE", SettingOf({{"1"}, {"2"}, {"3"}}));
    for (const bool touched : {true, false}) {
        startCoins = Coins();
        Open();
        // Set after the pop-up has opened and before the tap, because the spin that the tap starts
        // has to find it.
        Wheel().InfiniteSpin = true;
        Tap("Spin");
        // Untouched, the wheel still turns freely after 4.5 seconds and is slowing down at 5.5, so
        // the time-out lies between the two.
        RunSeconds(touched ? 1 : 4.5);
        EXPECT_EQ(Wheel().Rotating(), RotationState::Infinte);
        if (touched) Tap("PrizeWheel");
        RunSeconds(1);
        EXPECT_EQ(Wheel().Rotating(), RotationState::Finite);
        AwaitStop();
        EXPECT_EQ(UnderThePointer(), "+" + std::to_string(Gained()));
        AwaitClose();
    }
}

TEST_F(PrizeWheel, TheShippedTablesSuitTheirPlayers) {
    const auto unlocks = RemoteConfigManager::ProgressionSettings();
    const std::map<std::string, int> lockedBelow{{"Bullseye", unlocks->PROGLVL_HINT_BULLSEYE},
                                                 {"Rocket", unlocks->PROGLVL_HINT_ROCKET}};
    for (int rank = 0; rank < 12; ++rank) {
        Localization::ChangeLanguage("EN");
        // No remote text is put in here, so these are the tables that ship with the game. A rank
        // without a table makes value() throw, which fails the test.
        const Roulette_Loot_Table table = RouletteLootManager::GetLootTable(rank).value();
        EXPECT_EQ(table.loots.size(), 8U);
        for (const Roulette_Loot& each : table.loots) {
            const auto lock = lockedBelow.find(loot::Reward(each)->Currency_Key);
            // A hint may be a prize only from the rank that unlocks it. Rewards that are not in
            // the map have no such limit.
            EXPECT_TRUE(lock == lockedBelow.end() || rank >= lock->second) << each.reward_string << " at " << rank;
        }

        Localization::ChangeLanguage("PT");
        const Roulette_Loot_Table portuguese = RouletteLootManager::GetLootTable(rank).value();
        EXPECT_EQ(portuguese.loots.size(), 8U);
        for (const Roulette_Loot& each : portuguese.loots) {
            // In Portuguese no rank makes these prizes acceptable, so the letters are ruled out
            // altogether.
            EXPECT_EQ(each.reward_string.find_first_of("yrb"), std::string::npos) << each.reward_string;
        }
    }
}

TEST_F(PrizeWheel, FitsInLongLanguages) {
    UseRemoteText(
        "ROULETTE",
        SettingOf({{"30c90"}, {"1r2", 2}, {"2h4"}, {"300c", 3, 0}, {"3b6"}, {"1y2", 2}, {"30o60"}, {"2d", 2, 0}}));
    for (const std::string language : {"DE", "RU"}) {
        Localization::ChangeLanguage(language);
        Open();
        ExpectFitsBothWays("roulette-" + language);
        Spin();
        ExpectFitsBothWays("roulette-won-" + language);
        // The prize is left unclaimed, so the wheel has to be closed by hand before the next
        // language.
        popUp->ClosePopUp();
    }
}

class BrokenPrizeWheel : public PrizeWheel, public testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(BrokenPrizeWheel, IsReportedAndClosesAtOnce) {
    const auto& [setting, report] = GetParam();
    UseRemoteText("ROULETTE", setting);
    Open();
    // Open has only run one second and tapped nothing, so the pop-up must have gone by itself, and
    // its closing event still has to come once.
    EXPECT_THAT(PopUp::ActiveAliases(), IsEmpty());
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(GameFlow_Template::i()->NoAndroidBack);
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr(report)));
}

// In turn: a German set alone while the game runs in English, a progression that names table 8
// where only 7 exists, a table without slices, and one bad reward next to a good one, which is
// enough to refuse the whole wheel. The cases are named by index because test names may not
// contain the signs of a JSON text.
INSTANTIATE_TEST_SUITE_P(Settings, BrokenPrizeWheel,
                         testing::Values(std::pair{SettingOf({{"1"}}, "DE"),
                                                   "language: EN and default is also missing"},
                                         std::pair{SettingOf({{"1"}}, "EN", 8), "does not have the ID: 8"},
                                         std::pair{SettingOf({}), "no usable chances"},
                                         std::pair{SettingOf({{"1"}, {""}}), "Reward Deserialization Failed"}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace corvel
