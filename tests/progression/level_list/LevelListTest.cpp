/*
 * Drives the popup that lists numbered tiles through a launched game, by tapping its nodes and
 * letting simulated time run. The fixture counts two outcomes that compete when the popup closes:
 * the callback handed over in its config, and the start of a new session. Tests open the popup,
 * act on it and then compare both counters, often after extra seconds so that a late timer would
 * show up as a second count. The list is looked up afresh at each use, so the helpers that reach
 * into it need it to be open.
 */
#include <gmock/gmock.h>

#include "core/localization/Localization.h"
#include "engine/device/Settings.h"
#include "engine/draw/Graphic.h"
#include "engine/text/Text.h"
#include "game/game_flow/GameFlowEvents.h"
#include "game/profile/Profile.h"
#include "game/puzzle_tables/DBReader.h"
#include "progression/level_list/LevelsMenuPopup.h"
#include "progression/level_list/LevelsMenuSlates.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdManager.h"
#include "tests/support/GameTest.h"
#include "ui/input/TButton.h"

namespace corvel {
namespace {

class LevelList : public GameTest {
protected:
    void SetUp() override {
        Launch();
        GEvent_GF_PlayerGoesIntoNewSession::RegisterListener(&listener, [this](auto&) { ++levelsStarted; });
    }

    // The second that runs here counts against the popup's own timer, so after Open(3) about 2
    // seconds are left before it closes by itself.
    void Open(float timeToContinue = 0, bool withFade = false) {
        PopUp::ShowAdvancedPopUp(PopUp::LEVELS_MENU_ADV_POPUP,
                                 LevelsMenuPopUpAdvanceConfig(withFade, timeToContinue, [this] { ++closings; }));
        RunSeconds(1);
    }

    // Searches only below the list's node. The settings popup has a "Close" of its own, which the
    // tests reach with Tap instead.
    void Press(std::string_view name) {
        Tap(*List().GetNode().FindBelow(name));
        RunSeconds(1);
    }

    static LevelsMenuPopup& List() { return *Scenes::Find<LevelsMenuPopup>(); }
    static bool IsListOpen() { return IsOpen(PopUp::LEVELS_MENU_ADV_POPUP); }

    /// Each tile's number, with '*' when it is completed and '>' when it is the current one.
    static std::string Rows() {
        std::string rows;
        for (const auto* row : List().GetNode().GetAllInChildren<LevelsMenuSlateUI>()) {
            // The state's number picks the sign: 0 gives a space, 1 '*' and 2 '>'. Reordering the
            // enum would break the expected strings without a compile error.
            rows += row->levelText->GetText() + " *>"[static_cast<int>(row->State())];
        }
        return rows;
    }

    // Needs the settings popup to be open already. The last second lets it close before the caller
    // looks at the counters.
    void ChangeLanguageInSettings() {
        Tap("Spanish");
        RunSeconds(0.3);
        Tap("Close");
        RunSeconds(1);
    }

    Object listener;
    int closings = 0;
    int levelsStarted = 0;
};

TEST_F(LevelList, ShowsTheProgressOfTheCurrentTileAndPagesThroughTheRest) {
    // The arguments are the levels done on the current tile, then its number: two done on tile 6.
    Player().Cheat_SetRankAndExp(2, 6);
    Open();
    EXPECT_EQ(Rows(), "1*2*3*4*5*6>");
    EXPECT_FALSE(List().previousButton->GetNode().IsActive());

    const auto& row = *List().GetNode().GetInChildren<LevelsMenuSlateCurrent>();
    const Node& bar = row.currentSlateBar->GetNode();
    // Two levels done out of five make 2 / 5 = 0.4 of the bar's parent.
    EXPECT_NEAR(bar.Size().x / bar.Parent()->Size().x, 0.4, 0.001);
    std::vector<Color> dots;
    for (const auto& dot : row.currentLevelsPoints) {
        if (dot->IsLive()) dots.push_back(dot->GetColor());
    }
    // The colours are bound by position, so their order in the array matters.
    const auto [notDone, done, doneLast] = row.currentLevelsColors;
    // Two levels done give one plain done dot and one in the colour of the latest. Two open dots
    // follow, and the fifth is live but fully transparent.
    EXPECT_THAT(dots, testing::ElementsAre(done, doneLast, notDone, notDone, notDone.WithAlpha(0)));

    Press("Next");
    // A page holds six tiles, so the one after 1 to 6 starts at 7.
    EXPECT_EQ(Rows(), "7 8 9 10 11 12 ");
    Press("Previous");
    Press("Current");
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(IsListOpen());

    // Beyond the last tile of the order the pages end with the player's own.
    Player().Cheat_SetRankAndExp(0, 601);
    Open(0, true);
    EXPECT_EQ(Rows(), "601>602 603 604 605 606 ");
    EXPECT_FALSE(List().nextButton->GetNode().IsActive());
}

// The first opening has no config and therefore no callback to count. Open(3) closes by its timer
// for the first count, and the plain opening after it still uses that callback for the second. The
// last 3 seconds prove that the kept timer does not add a third.
TEST_F(LevelList, ClosesOnceByItselfOrEarlierAndKeepsItsOptions) {
    PopUp::ShowAdvancedPopUp(PopUp::LEVELS_MENU_ADV_POPUP);
    RunSeconds(1);
    Press("Close");
    EXPECT_FALSE(IsListOpen());

    Open(3);
    EXPECT_NEAR(RunUntil([] { return !IsListOpen(); }), 2, 0.1);
    PopUp::ShowAdvancedPopUp(PopUp::LEVELS_MENU_ADV_POPUP);
    RunSeconds(1);
    Press("Close");
    RunSeconds(3);
    EXPECT_EQ(closings, 2);
}

TEST_F(LevelList, GoesOnOnceAfterAnInterstitialWhetherOrNotItShows) {
    for (int id = 1; id <= 20; ++id) Player().AppendWonLevel(*DBReader::GetLevelParameters(id), 1, 1);
    int failures = 0;
    AdEvents::OnInterstitialFailedToShow.Add(&listener, [&](auto&, auto&) { ++failures; });
    // Lets the ad-free period pass, then polls until the manager accepts an interstitial, so that
    // the next close has one to show.
    const auto openWithAdDue = [this] {
        Open();
        RunSeconds(AdManager::TIME_WITHOUT_AD());
        RunUntil([] { return AdManager::SetIntCheckScene(AdManager::INTS_CHECKS_GAMEPLAY, false, true); });
    };

    // With a failing ad the list goes on within the same press, and the failure is reported once.
    Settings::Set("ads.show", "fail");
    openWithAdDue();
    Press("Close");
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(closings, 1);

    Settings::Set("ads.show", "ok");
    openWithAdDue();
    Press("Close");
    // Still the count of the first round: with an ad on screen the callback waits until the ad is
    // closed.
    EXPECT_EQ(closings, 1);
    Tap("CloseAd");
    RunSeconds(1);
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(IsListOpen());
}

// The language change itself starts nothing while the list is open. Closing the list then starts a
// session in place of the callback, so closings stays at 0.
TEST_F(LevelList, AfterAChangeOfLanguageClosingStartsTheNextLevelInstead) {
    Open(0, true);
    Press("Settings");
    ChangeLanguageInSettings();
    EXPECT_EQ(levelsStarted, 0);
    Press("Close");
    EXPECT_EQ(levelsStarted, 1);
    EXPECT_EQ(closings, 0);
}

TEST_F(LevelList, AfterAChangeOfLanguageTheShopStartsItToo) {
    Open(8);
    Press("Settings");
    ChangeLanguageInSettings();
    Press("Coins");
    EXPECT_EQ(levelsStarted, 1);
    // Outlasts the 8-second timer given to Open, which must not start a second level once the shop
    // has done so.
    RunSeconds(8);
    EXPECT_EQ(levelsStarted, 1);
    EXPECT_EQ(closings, 0);
}

TEST_F(LevelList, StaysOpenWhenTheShopIsNotReady) {
    Settings::Set("store.ready", false);
    Open(0, true);
    Press("Coins");
    // An assertion rather than an expectation, because the next press dereferences the list.
    ASSERT_TRUE(IsListOpen());
    Press("Close");
    EXPECT_EQ(closings, 1);
}

TEST_F(LevelList, AChangeOfLanguageStartsItAtOnceIfTheListHasClosedMeanwhile) {
    Open(3);
    Press("Settings");
    // The 3-second timer runs on beneath the settings popup, so the list is gone before the
    // language changes and no close is left to start the level.
    RunUntil([] { return !IsListOpen(); });
    ChangeLanguageInSettings();
    EXPECT_EQ(levelsStarted, 1);
}

TEST_F(LevelList, FitsInLongLanguages) {
    Player().Cheat_SetRankAndExp(2, 9);
    for (const LanguageId language : {LanguageId::English, LanguageId::German, LanguageId::Russian}) {
        Localization::ChangeLanguage(language);
        Open();
        // The language code in the label keeps the results of the three languages apart.
        ExpectFitsBothWays("level_list_" + PrimaryCode(language));
    }
}

}  // namespace
}  // namespace corvel
