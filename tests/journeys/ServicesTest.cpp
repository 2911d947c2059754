/*
 * Plays through levels, pauses and restarts, and checks what the game sends to the services around
 * it: analytics events, ads, store links, share cards and notifications. The fixture reads
 * recorded calls back as names, addresses or parameters, and plans a single notification whose tap
 * the tests imitate. Remote settings are set before the launch, and a tap before the start or
 * resume that should find it. Payments are checked by comparing the wallet before and after an
 * absence.
 */
#include <algorithm>

#include "tests/support/WordJourney.h"

namespace corvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* storePage = "https://store.example.com/corvel";

class Services : public WordJourney {
protected:
    // Picks one member out of the recorded calls and keeps duplicates and order, so the results
    // can be checked for sequence and number as well as for content.
    std::vector<std::string> Each(const std::string& member, const std::string& service, const std::string& call) {
        std::vector<std::string> values;
        for (const Json& made : Calls(service, call)) values.push_back(made[member].AsString());
        return values;
    }
    std::vector<std::string> Events() { return Each("name", "analytics", "event"); }
    std::vector<std::string> Links() { return Each("address", "links", "open"); }
    // One entry for each time the event was sent, so the size of the result is the number of
    // sends.
    std::vector<Json> ParametersOf(const std::string& event) {
        std::vector<Json> sent;
        for (const Json& call : Calls("analytics", "event")) {
            if (call["name"] == Json(event)) sent.push_back(call["parameters"]);
        }
        return sent;
    }

    // Sends the whole object again with the one key changed. Keeping it in the fixture means that
    // a second call adds to the first, and that HINT_COST and the end game setting stay in place.
    void SetGamePlay(const std::string& key, const Json& value) {
        gamePlay.Set(key, value);
        SetRemote("GAME_PLAY", gamePlay);
    }
    // The plan holds a single notification, due after 5 hours, and a coins notification is worth
    // 70. The tests' absences and sums follow from these two numbers.
    void PlanOne(const std::string& key) {
        SetRemote("NOTIFICATIONS", Json::Object{{"NOTIFICATION_COINS_REWARD", 70},
                                                {"schedule", Json::Array{Json::Object{{"hours", 5}, {"not", key}}}},
                                                {"sets", Json::Array{}}});
    }
    // The tap is set after the absence and before the launch, so that the new start finds it. It
    // is cleared once the level's scene is up, because a later resume in the same test would
    // otherwise count as another tap.
    void ComeBackByATap(double hours) {
        Quit();
        StayAway(TimeSpan::FromHours(hours));
        Set("notifications.tap", true);
        Launch();
        WaitForScene("CorvelGame");
        Set("notifications.tap", Json());
    }
    void WaitForTheRatePrompt() {
        WaitForPopup("Rate");
        Wait(1);
    }

private:
    Json gamePlay = Json::Object{{"HINT_COST", 25}, {"NUM_LEVELS_END_GAME_CORVEL", 3}};
};

TEST_F(Services, ANewPlayersLevelsHintsShopVisitAndAdsAreReported) {
    SetRemote("ADS", Json::Object{{"TIME_WITHOUT_AD", 0}, {"THRLVL_INITIAL_INTERSTITIAL", 50}});
    SetRemote("INTERSTITIAL_CHECKS", Json::Parse(R"({"intCheckDic": {"GAMEPLAY_GAMEPLAY": "2,0"}})"));
    Reach(7);
    Tap("Hint");
    Wait(1);
    Tap("Coins");
    WaitForText("1.99€");

    EXPECT_THAT(Events(), IsSupersetOf({"new_user", "new_user_EN", "hint_letter_corvel", "shop_open"}));
    EXPECT_THAT(Events(), Contains(testing::StartsWith("interstitial_show_GAMEPLAY")));
    // A single entry: the count of 5 is sent once and not with each ad.
    EXPECT_THAT(ParametersOf("interstitials_seen"), ElementsAre(Json(Json::Object{{"count", 5}})));
    // The seventh level is open but not won, and its start counts with the six before it.
    EXPECT_EQ(ParametersOf("level_start_EN").size(), 7U);
    EXPECT_EQ(ParametersOf("screen_view").back()["screen_name"], Json("EN_CorvelGame_0007"));
    const std::vector<Json> paid = ParametersOf("paid_ad_impression");
    ASSERT_THAT(paid, Not(IsEmpty()));
    std::vector<std::string> names;
    for (const auto& [name, value] : paid.back().AsObject()) names.push_back(name);
    // The names are compared in sequence, so a parameter that moves fails the test just as a
    // missing one does.
    EXPECT_THAT(names, ElementsAre("valuemicros", "currency", "precision", "adunitid", "network"));
    EXPECT_THAT(Each("name", "social", "event"), IsSupersetOf({"social_level_achieved", "social_content_view"}));
}

TEST_F(Services, LaterLevelsAreReportedAtEveryFifthAndThenAtEveryTenth) {
    Set("tester", true);
    PostponeGift();
    LaunchToMenu();
    // Typing 23, 24, 108 and 109 won levels opens levels 24, 25, 109 and 110. Of these, 25 and 110
    // are reported below, and their neighbours show that the levels between are left out.
    for (const int won : {23, 24, 108, 109}) {
        Tap("OpenHistory");
        Tap("Value");
        Ask("type " + std::to_string(won));
        Tap("Apply");
        GoToBoard();
        Tap("Back");
        WaitForScene("LevelsMenu");
        Tap("Back");
        WaitForScene("Menu");
    }
    EXPECT_THAT(ParametersOf("level_start_EN"),
                ElementsAre(Json(Json::Object{{"level", 25}}), Json(Json::Object{{"level", 110}})));
}

TEST_F(Services, ALevelPlayedAfterTheLastTileIsReportedAsOneOfTheEndGame) {
    PostponeGift();
    LaunchToMenu();
    Json profile = Saves()["profile"];
    Quit();
    // Far beyond the last tile, as after the whole game has been won.
    profile.Set("currentRank", 1000);
    // Written while the game is closed, since a running game could save its own profile over the
    // change.
    WriteSave("ProfileFile.dat", profile);
    LaunchToMenu();
    GoToBoard();
    Play(1);
    GoToBoard();
    // The board opened before Play(1) and the one opened after it give one event each.
    EXPECT_EQ(ParametersOf("level_endgame_EN").size(), 2U);
}

TEST_F(Services, EachHintOfAWordLevelHasItsEvent) {
    OpenBoard({.words = {"CARE", "RACE", "ARC", "CAR"},
               .wallet = {{"Hint", 1}, {"Rocket", 1}, {"Bullseye", 1}, {"Bees", 5}}});
    Tap("Bullseye");
    Wait(0.5);
    // The bullseye does nothing until a cell has been picked, so it needs this second tap where
    // the other hints need one.
    TapAt(RectOf("Rows/Word/Cell#4").Center());
    for (const char* hint : {"Hint", "Rocket", "Bees"}) {
        // Gives the hint before this one time to land, so that two are not in flight together.
        Wait(2);
        Tap(hint);
    }
    Wait(2);
    for (const char* event : {"hint_bullseye", "hint_letter_words", "hint_rocket", "hint_bees"}) {
        EXPECT_EQ(ParametersOf(event).size(), 1U) << event;
    }
}

TEST_F(Services, CoinsForVideosAreReportedAndCounted) {
    SetGamePlay("NO_COINS_BEHAVIOUR", 2);
    Reach(3);
    Tap("CoinVideo");
    Tap("CloseAd");
    Tap("Collect");
    Tap("Coins");
    WaitForText("1.99€");
    Back();
    Tap("WatchVideo");
    Tap("CloseAd");
    Tap("Collect");
    EXPECT_THAT(Events(), IsSupersetOf({"video_coins_level", "video_coins_popup"}));
    // The count is a running total over both places that offer a video, so the popup's video is
    // number 2 and not another 1.
    EXPECT_THAT(ParametersOf("videos_rewarded"),
                ElementsAre(Json(Json::Object{{"count", 1}}), Json(Json::Object{{"count", 2}})));
}

TEST_F(Services, TheRatePromptComesBackUntilItIsAnswered) {
    PostponeGift();
    SetGamePlay("RATE_LEVELS", Json::Array{3, 4, 5});
    Launch();
    Play(2);
    WaitForTheRatePrompt();
    Shot("rate-prompt");
    // A tap near the top edge closes the prompt without an answer. That is reported as rate_exit,
    // and the next listed level may ask again.
    TapAt({270, 20});
    WaitForPopupToClose();
    EXPECT_THAT(Events(), Contains("rate_exit"));

    Restart();
    WaitForScene("CorvelGame");
    Wait(3);
    EXPECT_THAT(Popups(), IsEmpty()) << "a resumed level does not ask again";
    // An earlier pause must not pass for the store having opened.
    StayAway(TimeSpan::FromSeconds(5));
    Play(1);
    WaitForTheRatePrompt();
    Tap("Yes");
    Wait(0.7);
    // After 0.7 seconds the store's own link has been tried and nothing else. Since no pause
    // follows to show that the store opened, the web page is opened as well before 1.2 seconds
    // have passed.
    EXPECT_THAT(Links(), ElementsAre("store://details?id=com.example.corvel"));
    Wait(0.5);
    EXPECT_THAT(Links(), ElementsAre(testing::_, storePage));

    Play(1);
    GoToBoard();
    EXPECT_THAT(Events(), Contains("rate_yes"));
    EXPECT_THAT(Events(), Not(Contains("rate_no"))) << "which is how a prompt in level 5 would have been answered";
}

TEST_F(Services, ANoEndsThePromptsAndOpensNothing) {
    SetGamePlay("RATE_LEVELS", Json::Array{3, 4});
    Reach(4);
    // Nothing here taps No: Reach gets past the prompt of level 3 by itself, and that counts as
    // the answer. A single event for the two listed levels shows that level 4 did not ask again.
    EXPECT_EQ(ParametersOf("rate_no").size(), 1U);
    EXPECT_THAT(Links(), IsEmpty());
}

TEST_F(Services, TheIdsOfAPlanAreKeptWithThePlayerAndCancelledAtTheNextStart) {
    PlanOne("Coins");
    LaunchToMenu();
    // The plan is made when the game is paused. The kill that follows leaves no time for an
    // orderly end, so the id can reach the next start only through what was saved by then.
    Ask("pause");
    Kill();
    Launch();
    WaitForScene("Menu");
    std::vector<Json> cancelled;
    for (const Json& call : Calls("notifications", "cancel")) cancelled.push_back(call["id"]);
    EXPECT_THAT(cancelled, ElementsAre(Json(140)));
}

TEST_F(Services, ACoinsNotificationPaysOnceThroughTheChest) {
    PlanOne("Coins");
    Reach(3);
    const int coins = Wallet("Money");
    ComeBackByATap(5);
    WaitForPopup("ChestPopUp");
    GoToBoard();
    // The 70 coins are the reward set in PlanOne, paid on top of what the player had before
    // leaving.
    EXPECT_EQ(Wallet("Money"), coins + 70);
    EXPECT_EQ(ParametersOf("notification_open_Coins").size(), 2U) << "at the start, and in the level";

    // Six hours is past the plan's five, but this time there is no tap, so the wallet stays as it
    // is. The next level must then start without a chest as well.
    StayAway(TimeSpan::FromHours(6));
    Wait(2);
    EXPECT_EQ(Wallet("Money"), coins + 70);
    Play(1);
    WaitForTarget("Key0");
    Wait(2);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Services, ACoinsNotificationThatResumesOverTheStarterKitStillLetsTheLevelStart) {
    PlanOne("Coins");
    Reach(1);
    Play(1);
    WaitForPopup("ChestPopUp");
    // Read with the starter kit's chest already showing, so that the difference below is the
    // notification's 70 coins alone.
    const int coins = Wallet("Money");
    Set("notifications.tap", true);
    StayAway(TimeSpan::FromHours(5));
    GoToBoard();
    EXPECT_EQ(Wallet("Money"), coins + 70);
    EXPECT_TRUE(Saves()["session"]["IsGameSceneStarted"].AsBool());
}

TEST_F(Services, ATutorialPutsOffTheNotificationsReward) {
    PlanOne("Coins");
    LaunchToMenu();
    Quit();
    StayAway(TimeSpan::FromHours(5));
    Set("notifications.tap", true);
    Reach(1);
    // The tap is reported at the start, but the report that comes with the reward waits while the
    // first levels teach the game. After four more levels it has arrived, which makes two.
    EXPECT_EQ(ParametersOf("notification_open_Coins").size(), 1U);
    Play(4);
    EXPECT_EQ(ParametersOf("notification_open_Coins").size(), 2U);
}

TEST_F(Services, ATapThatIsNotDuePaysNothingAndTheLevelStarts) {
    PlanOne("Coins");
    Reach(3);
    const int coins = Wallet("Money");
    // An absence of 3.9 hours is too short for this plan, while the 4.1 hours of the hint test are
    // enough. The limit lies between them, about an hour ahead of the planned five.
    ComeBackByATap(3.9);
    // Makes sure that the game did ask about the tap. Without this the unchanged wallet would
    // prove nothing.
    ASSERT_EQ(Calls("notifications", "tap").size(), 1U);
    GoToBoard();
    EXPECT_EQ(Wallet("Money"), coins);
    EXPECT_THAT(ParametersOf("notification_open_Coins"), IsEmpty());
}

TEST_F(Services, AHintNotificationThatResumesAWordLevelGivesALetterForEachOpenWord) {
    PlanOne("Hint");
    OpenBoard({.words = {"CARE", "RACE", "ARC"}});
    Set("notifications.tap", true);
    StayAway(TimeSpan::FromHours(4.1));
    Wait(3);
    // CARE, RACE and ARC have 4 + 4 + 3 = 11 cells, and one letter in each of the three open words
    // leaves 8 blanks.
    EXPECT_EQ(std::ranges::count(Panel(), '_'), 11 - 3);
}

TEST_F(Services, ARouletteNotificationGivesASpinAndThenTheSameLevel) {
    PlanOne("Roulette");
    Reach(3);
    // The answer identifies the level, so finding it again after a spin shows that the player got
    // the same level back.
    const std::string answer = Answer();
    ComeBackByATap(5);
    WaitForTarget("Spin");
    GoToBoard();
    EXPECT_EQ(Answer(), answer);

    // The first spin came with a fresh start. This one comes with a resume over a level that is
    // already on the board, and afterwards the level must still be solvable.
    Set("notifications.tap", true);
    StayAway(TimeSpan::FromHours(5));
    WaitForTarget("Spin");
    GoToBoard();
    EXPECT_EQ(Answer(), answer);
    Solve();
    WaitForPopup("PopUpWin");
}

TEST_F(Services, TheShareButtonOpensACardThatCopiesTheInvitation) {
    LaunchToMenu();
    Tap("Settings");
    Wait(1);
    Tap("Share");
    WaitForText(storePage);
    Wait(0.5);
    Back();
    Wait(1);
    EXPECT_FALSE(Sees(storePage));
    EXPECT_THAT(Popups(), ElementsAre("SettingsPopUp")) << "the back key was the card's alone";

    Tap("Share");
    Wait(0.5);
    Tap("Copy");
    WaitForText("Copied");
    EXPECT_THAT(Each("subject", "share", "open"), ElementsAre("Corvel", "Corvel"));
    EXPECT_THAT(Each("text", "share", "copy"), ElementsAre(testing::AllOf(HasSubstr("Corvel"), HasSubstr(storePage))));
    // One event for each time the card was opened; copying the text adds none.
    EXPECT_EQ(ParametersOf("share").size(), 2U);
}

}  // namespace
}  // namespace corvel
