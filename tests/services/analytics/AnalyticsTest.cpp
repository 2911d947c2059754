/*
 * Checks how event names are built, and which game events reach the analytics service, how often
 * and with what values. Most of it fires game events or raises ad signals directly, without
 * playing or showing an ad, and then reads the recorded calls through TakeEvents. That also clears
 * the record, so each comparison covers only what happened since the last one. The tests at the
 * end launch the game themselves, since they need missing settings or an unavailable service from
 * the start.
 */
#include "engine/Engine.h"
#include "engine/device/Settings.h"
#include "engine/resources/Resources.h"
#include "game/game_flow/GameFlowEvents.h"
#include "game/game_flow/ports/RoulettePort.h"
#include "game/profile/Profile.h"
#include "game/puzzle_tables/DBReader.h"
#include "sdk/Calls.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/EventName.h"
#include "tests/support/GameTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(EventName, FollowsTheOrderAndTheNaming) {
    using enum AnalyticsOrder;
    // The amount is used only by legacy names: 7 is left out of "EN_hint", but becomes "x007" when
    // counted, and 0 becomes "000". Extra text and group go where the order puts the middle part,
    // as in "hint_big_MENU_EN".
    const struct {
        AnalyticsOrder order;
        bool legacy;
        EventDetails details;
        const char* name;
    } cases[] = {
        {N_X_L, false, {}, "hint_EN"},
        {L_N_X, false, {.amount = 7}, "EN_hint"},
        {X_L_N, false, {}, "EN_hint"},
        {N_X_L, false, {.extraText = "big", .group = "MENU"}, "hint_big_MENU_EN"},
        {N_X_L, true, {.amount = 7, .counted = true}, "hint_x007_EN"},
        {L_X_N, true, {.amount = 0, .group = "MENU"}, "EN_MENU_000_hint"},
        {N_X_L, true, {.amount = 1234}, "hint_1234_EN"},
    };
    for (const auto& [order, legacy, details, name] : cases) {
        // Built anew for each case, because making a name can widen AmountOfDigits.
        SingleAnalyticConfig config{
            .LegacyAnalytic = legacy, .Text = "hint", .AmountOfDigits = 3, .FormatOrder = order};
        EXPECT_EQ(BuildEventName(config, details, "EN"), name);
        // 1234 does not fit into three digits, so the call raises the setting to 4. Shorter
        // amounts leave it at 3.
        EXPECT_EQ(config.AmountOfDigits, details.amount == 1234 ? 4 : 3) << name;
    }
}

class AnalyticsTest : public GameTest {
protected:
    /// Each event since the last call, with its parameters' values.
    static std::vector<std::string> TakeEvents() {
        std::vector<std::string> events;
        for (const sdk::Call& call : sdk::Calls::Of("analytics")) {
            events.push_back(call.arguments["name"].AsString());
            // Only the values are added, separated by spaces, as in "level_start_EN 20".
            for (const auto& [name, value] : call.arguments["parameters"].AsObject())
                events.back() += " " + value.Dump();
        }
        // Clears the calls to every service, not just the analytics ones.
        sdk::Calls::Clear();
        return events;
    }

    void SetUp() override {
        Launch();
        // Drops the events of the launch itself.
        TakeEvents();
    }
};

TEST_F(AnalyticsTest, LaterLevelsAreReportedMoreSparsely) {
    // The levels lie on both sides of each change in pace: 21 is dropped where 25 is kept, and
    // past 100 a step of five no longer suffices, so 105 is dropped and 110 kept.
    for (const int level : {20, 21, 25, 100, 105, 110}) {
        GEvent_GF_PlayerGoesIntoNewSession{.level_id = level}.FireEvent();
    }
    EXPECT_THAT(TakeEvents(),
                ElementsAre("level_start_EN 20", "level_start_EN 25", "level_start_EN 100", "level_start_EN 110"));
}

TEST_F(AnalyticsTest, ACountedEventIsSentOncePerGroupAndNotCountedWhileUnused) {
    SingleAnalyticConfig_x config;
    config.Text = "ad";
    config.Localize = AnalyticsLocalizeType::No;
    config.UniqueID = "test";
    config.GroupSize = 2;
    const auto count = [&](int times) {
        for (int i = 0; i < times; ++i) Analytics::i()->LaunchEvent(config, std::nullopt, true);
        return TakeEvents();
    };
    // If these three had been counted, the five that follow would bring the total to 8 and the
    // numbers sent would differ.
    EXPECT_THAT(count(3), IsEmpty());
    config.Use = true;
    EXPECT_THAT(count(5), ElementsAre("ad 2", "ad 4"));
    config.GroupSize = 0;
    // The count stands at 5. A group size of zero sends each event, so the next two carry 6 and 7.
    EXPECT_THAT(count(2), ElementsAre("ad 6", "ad 7"));
}

TEST_F(AnalyticsTest, ALevelAfterTheLastTileIsAlsoOneOfTheEndGame) {
    Player().SetCurrentRank(DBReader::GetMaxTile() + 1);
    // 110 is a level that the pacing lets through, so it gives both events. -1 gives only that of
    // the end game.
    for (const int level : {110, -1}) GEvent_GF_PlayerGoesIntoNewSession{.level_id = level}.FireEvent();
    EXPECT_THAT(TakeEvents(), ElementsAre("level_start_EN 110", "level_endgame_EN", "level_endgame_EN"));
}

TEST_F(AnalyticsTest, InterstitialsAreCountedUntilTheCountLeavesItsRange) {
    const Ref<Ad_Video_Interstitial> unit = AdManager::GetInterstitial("Video");
    Player().AnalyticsCount().Set("interstitials", 93);
    // From 93, seven openings reach 100 and send 95 and 100 on the way. The other thirteen are
    // neither counted nor sent.
    for (int i = 0; i < 20; ++i) unit->OnInterstitialOpening.Raise(*unit);
    EXPECT_THAT(TakeEvents(), ElementsAre("interstitials_seen 95", "interstitials_seen 100"));
    EXPECT_EQ(Player().AnalyticsCount().ValueOr("interstitials", 0), 100);
}

TEST_F(AnalyticsTest, EachRoulettePrizeHasItsEvent) {
    // "Other" has no event, so six prizes give five.
    for (const char* prize : {"Money", "Hint", "Bullseye", "Rocket", "Bees", "Other"}) {
        GEvent_PopUpRoulette_Rewarded{.rewardType = prize}.FireEvent();
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("roulette_video_coins", "roulette_video_hint", "roulette_video_bullseye",
                                          "roulette_video_rocket", "roulette_video_bees"));
}

using AnalyticsStart = GameTest;

TEST_F(AnalyticsStart, WithoutSettingsNothingIsSent) {
    // The null has to be provided before the launch, when the settings are looked up.
    Resources::Provide(Analytics::prefsPathFromResources, std::shared_ptr<AnalyticsSettings>());
    Launch();
    Analytics::FireAnalyticOpenShop();
    const Ref<Ad_Video_Rewarded> unit = AdManager::GetRewarded("default");
    // Raised by hand to reach the path from an ad to an event, next to the direct call above.
    // Neither may send anything, and the missing settings are reported once.
    unit->OnRewardedUserEarnedReward.Raise(*unit, {});
    EXPECT_THAT(sdk::Calls::Of("analytics"), IsEmpty());
    EXPECT_THAT(TakeReports(), ElementsAre(testing::HasSubstr("Analyitics Settings")));
}

TEST_F(AnalyticsStart, TheSocialNetworkIsTriedAgainAndActivatedAtEveryReturn) {
    Settings::Set("social.available", false);
    Launch();
    Settings::Set("social.available", true);
    for (const size_t returns : {0U, 1U}) {
        Engine::NotifyPause(true);
        // Going into the background activates nothing, so the count still equals the number of
        // earlier returns. Coming back adds one.
        EXPECT_EQ(sdk::Calls::Of("social", "activate").size(), returns);
        Engine::NotifyPause(false);
        EXPECT_EQ(sdk::Calls::Of("social", "activate").size(), returns + 1);
    }
    // One attempt at the launch, which failed, and one at the first return. The second return does
    // not initialize again.
    EXPECT_EQ(sdk::Calls::Of("social", "initialize").size(), 2U);
}

}  // namespace
}  // namespace corvel
