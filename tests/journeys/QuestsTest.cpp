/*
 * Checks quests and the level list, on screen and in the saved profile. Quests are either earned
 * by playing or planted in the save between two runs by QuitWithQuest. The button's light, the
 * wallet and the saved lists then show whether a quest was completed, paid once and remembered.
 * The last tests follow the level list as it opens from a level, gives way to the shop, and closes
 * after an ad that fails.
 */
#include "tests/support/CorvelJourney.h"

namespace corvel {
namespace {

using testing::ElementsAre;

class Progress : public CorvelJourney {
protected:
    Json SavedQuests() { return Saves()["profile"]["Quests"]; }
    int LevelsCounted() {
        return static_cast<int>(SavedQuests()["list_levels"].AsArray().at(0)["CurrentProgress"].AsInteger());
    }
    // The button shows its light as an exclamation mark in its text.
    bool IsLightOn() { return TextOf("Quests").find('!') != std::string::npos; }

    /// Quits, and saves a quest that pays 50 coins when the player has shared the game.
    void QuitWithQuest(bool completed) {
        Json profile = Saves()["profile"];
        Json quests = profile["Quests"];
        const Json::Object quest{{"_ID", 2}, {"_uniqueID", "OPTIONAL2"}, {"_Reward", 50}, {"_isCompleted", completed}};
        // Quest and condition are tied by their shared _uniqueID, and both must agree on whether
        // they are completed.
        const Json::Object condition{{"_uniqueID", "OPTIONAL2"}, {"_Type", "SHARE"}, {"_isCompleted", completed}};
        quests.Set(completed ? "_CompletedQuestList" : "_ActiveQuestList", Json::Array{quest});
        quests.Set("list_share", Json::Array{condition});
        // The quests were changed in a copy, which has to be put back into the profile.
        profile.Set("Quests", quests);
        profile.Set("QuestLightActive", completed);
        // Quit first: the game saves as it goes, and would overwrite a profile written before.
        Quit();
        WriteSave("ProfileFile.dat", profile);
    }
};

TEST_F(Progress, ThePathQuestCountsAcrossARestartCompletesAndLightsItsButton) {
    Reach(3);
    // Reaching level 3 takes two wins. Twelve more make 14, one short of completing the quest.
    EXPECT_EQ(LevelsCounted(), 2);
    Restart();
    Play(12);
    GoToBoard();
    EXPECT_EQ(LevelsCounted(), 14);
    EXPECT_FALSE(IsLightOn());

    Play(1);
    GoToBoard();
    EXPECT_TRUE(IsLightOn());
    Restart();
    GoToBoard();
    EXPECT_TRUE(IsLightOn());
    const Json quests = SavedQuests();
    EXPECT_EQ(quests["_CurrentLevelsQuest"]["_isCollected"], Json(true));
    EXPECT_EQ(quests["_CompletedQuestList"].AsArray().size(), 1U);
    // The finished condition must be gone, leaving the one of the quest that follows.
    EXPECT_EQ(quests["list_levels"].AsArray().size(), 1U);

    Tap("Quests");
    WaitForText("No quests");
    Wait(0.5);
    Tap("Close");
    WaitForPopupToClose();
    // Looking at the list is enough to put the light out.
    EXPECT_FALSE(IsLightOn());
}

TEST_F(Progress, ASavedQuestIsCollectedOnceWithAFlightOfCoins) {
    LaunchToMenu();
    const int coins = Wallet("Money");
    QuitWithQuest(true);
    LaunchToMenu();
    Wait(1);
    EXPECT_TRUE(IsLightOn());

    Tap("Quests");
    Wait(1);
    Tap("Quest2");
    WaitUntil("a coin lands", [this] { return Hears("singlecoin"); });
    WaitForText(std::to_string(coins + 50));
    // A quest that has paid must not pay again, neither now nor after the restart below.
    EXPECT_FALSE(CanTap("Quest2"));
    Tap("Close");
    WaitForPopupToClose();
    EXPECT_FALSE(IsLightOn());

    Restart();
    WaitForScene("Menu");
    Tap("Quests");
    Wait(1);
    EXPECT_FALSE(Sees("Collect"));
    EXPECT_EQ(Wallet("Money"), coins + 50);
}

TEST_F(Progress, SharingCompletesAQuestThatAsksForIt) {
    LaunchToMenu();
    QuitWithQuest(false);
    LaunchToMenu();
    Tap("Settings");
    Wait(1);
    // The quest must still be open before the share, or the light would prove nothing.
    EXPECT_EQ(SavedQuests()["_ActiveQuestList"].AsArray().size(), 1U);
    Tap("Share");
    Wait(0.5);
    Tap("Copy");
    Wait(1);
    Tap("Close");
    WaitForPopupToClose();
    EXPECT_TRUE(IsLightOn());
    Tap("Quests");
    WaitForText("Collect 50");
}

TEST_F(Progress, TheLevelListOpensFromALevelAndGivesItBack) {
    Reach(4);
    Tap("Levels");
    WaitForTarget("Current");
    EXPECT_THAT(Popups(), ElementsAre("LevelsMenuPopUp"));
    Tap("Current");
    WaitForPopupToClose();

    // Left for the shop, the list never closes: it is the shop that brings the level back.
    Tap("Levels");
    WaitForTarget("Current");
    Tap("Coins");
    WaitForPopup("MarketPopUp");
    EXPECT_THAT(Popups(), ElementsAre("MarketPopUp"));
    GoToBoard();
    Wait(1);
    EXPECT_TRUE(Sees("Level 4"));
    Solve();
    WaitForPopup("PopUpWin");
}

TEST_F(Progress, AfterEveryFifthRankTheLevelListShowsAndGoesOnThoughItsAdFails) {
    // Makes the showing of an ad fail, which is recorded as failed_show.
    Set("ads.show", "fail");
    // A rank comes with every fifth win, starting from rank 1, so winning level 20 brings rank 5.
    Reach(20);
    StayAway(TimeSpan::FromMinutes(10));
    GoToBoard();
    const Json answer = Ask("answer");
    for (const Json& word : answer["words"].AsArray()) {
        // The answer to Try is dropped, so a word that the game refuses does not end the test
        // here.
        Try("spell " + word.AsString());
        Wait(1);
    }
    WaitUntil("the level list opens", [this] {
        for (const char* button : {"Continue", "Collect", "Spin", "Claim", "Close"}) {
            // Clears whatever popups come first. The level list is looked for again before every
            // button, because it could otherwise be closed by the tap on Close.
            if (Popups() != std::vector<std::string>{"LevelsMenuPopUp"} && CanTap(button)) Tap(button);
        }
        return Popups() == std::vector<std::string>{"LevelsMenuPopUp"};
    });
    // Counted with the list already open, so that failures on the way here do not matter. The list
    // must then close without a tap, after exactly one more.
    const size_t failedBefore = Calls("ads", "failed_show").size();
    WaitForPopupToClose("LevelsMenuPopUp");
    EXPECT_EQ(Calls("ads", "failed_show").size(), failedBefore + 1);
    GoToBoard();
    EXPECT_EQ(Level(), 21);
}

}  // namespace
}  // namespace corvel
