/*
 * Follows the streak that grows with each word level and brings bees along. The fixture sets the
 * rewards and the allowed absence, plays on to the next word level, and reads the step and the
 * words with coins from the saves. One journey raises the streak and loses it by long absences;
 * the other spells a word that a bee has visited and counts its coins.
 */
#include <algorithm>

#include "game/session/LetterData.h"
#include "tests/support/CorvelJourney.h"

namespace corvel {
namespace {

class StreakJourney : public CorvelJourney {
protected:
    // In seconds. The tests stay just below and just above this limit.
    static constexpr int overtime = 600;

    StreakJourney() {
        SetRemote("STREAK", Json::Object{{"STREAK_REWARDS", "0b,1b,2b"},
                                         {"STREAK_OVERTIME", overtime},
                                         {"SHOW_COMPLETED_POPUP_COUNT", 1},
                                         {"PROGLVL_STREAK_POPUP", 4}});
    }

    /// Plays on until a word level has passed its streak check.
    void EnterNextWordLevel() {
        // Plays before it checks, so a call made on a word level that is already checked still
        // moves on to the next one.
        do {
            Play(1);
            GoToBoard();
        } while (!Saves()["session"]["StreakChecked"].AsBool() || Scene() != "Game");
    }

    int64_t Step() { return Saves()["profile"]["_Current_Streak"].AsInteger(); }

    std::vector<std::string> WordsWithCoins() {
        const Json words = Saves()["session"]["_Words"];
        std::vector<std::string> found;
        for (const Json& word : words.AsArray()) {
            // The state of the last letter is enough to tell the words with coins from the rest. A
            // word without letters would break this line.
            const auto last = static_cast<LetterState>(word["_Letters"].AsArray().back()["_State"].AsInteger());
            if (last == LetterState::Coin) found.push_back(word["_originalWord"].AsString());
        }
        return found;
    }
};

TEST_F(StreakJourney, EachWordLevelAdvancesItAndBringsItsBeesUntilALongAbsence) {
    Reach(1);
    // The rewards 0b,1b,2b are read at the step before the level: step 0 brings no bee and moves
    // to 1, step 1 brings one and moves to 2. From then on the step stays at 2 and brings two
    // bees.
    for (const int bees : {0, 1, 2, 2, 2}) {
        EnterNextWordLevel();
        EXPECT_EQ(Step(), std::min(bees + 1, 2));
        EXPECT_EQ(std::ssize(WordsWithCoins()), bees);
    }

    StayAway(TimeSpan::FromSeconds(overtime - 5));
    EXPECT_EQ(Step(), 2);
    Quit();
    // 595 and 570 seconds add up to more than the limit, but each absence is measured by itself,
    // so the streak survives.
    StayAway(TimeSpan::FromSeconds(overtime - 30));
    Launch();
    GoToBoard();
    EXPECT_EQ(Step(), 2);
    StayAway(TimeSpan::FromSeconds(overtime + 1));
    EXPECT_EQ(Step(), 0);

    EnterNextWordLevel();
    EXPECT_EQ(Step(), 1);
    // The absence starts when the game is left, not when it is closed.
    Pause();
    Wait(overtime - 30);
    Quit();
    // 570 seconds paused and 31 closed make 601, one more than the limit, though neither part
    // would be enough alone.
    StayAway(TimeSpan::FromSeconds(31));
    Launch();
    GoToBoard();
    EXPECT_EQ(Step(), 0);
}

TEST_F(StreakJourney, AWordThatABeeHasVisitedSendsItsCoinsToTheCounter) {
    Reach(1);
    while (Step() < 2) EnterNextWordLevel();
    Wait(5);
    const int coins = Wallet("Money");
    const std::vector<std::string> visited = WordsWithCoins();
    // Step 2 is reached on entering the level that step 1 gave one bee, so exactly one word has
    // coins.
    ASSERT_EQ(visited.size(), 1);

    Ask("spell " + visited.front());
    Wait(3);
    // The word pays one coin less than it has letters, so a word of five letters pays four.
    EXPECT_EQ(Wallet("Money"), coins + std::ssize(visited.front()) - 1);
    EXPECT_EQ(TextOf("Coins"), std::to_string(Wallet("Money")));
}

}  // namespace
}  // namespace corvel
