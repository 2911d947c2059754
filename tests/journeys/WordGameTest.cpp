/*
 * Plays the word mode by dragging over the wheel, using hints and restarting, and checks the
 * cells, the preview, the sounds and the wallet. Most tests open a board with chosen words, so
 * that the expected cells can be written out; Panel gives all rows as one string with an
 * underscore for a hidden cell. Timing matters throughout, because words, bees and rockets need
 * time to land after the game has accepted them. The last suite plays thirty levels in each
 * language.
 */
#include <algorithm>

#include "tests/support/WordJourney.h"

namespace corvel {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class WordGame : public WordJourney {
protected:
    // The rows follow this order and give 4 + 3 + 3 + 4 = 14 cells, which is how the strings
    // compared with Panel are counted.
    const std::vector<std::string> care{"CARE", "ARE", "CAR", "RACE"};

    Vec2 LetterAt(int index) { return RectOf("Letter" + std::to_string(index)).Center(); }
    int Coins() { return Wallet("Money"); }
    // Looks for a text that is the word and nothing more, while Sees also accepts a part of a
    // longer text. A counter that shows 16 is therefore no match for 6.
    bool SeesWord(const std::string& word) { return std::ranges::count(Texts(), word) > 0; }

    /// Enters the word, and answers whether it was praised.
    bool IsPraised(const std::string& word) {
        Spell(word);
        Wait(0.8);
        const bool praised = !Shown("PraiseWord").empty();
        // Lets the praise disappear, so that a call for the next word does not find it still
        // showing.
        Wait(0.9);
        return praised;
    }
};

TEST_F(WordGame, TheFirstLevelAnnouncesTheModeOnceAndTeachesItsWordsInTurn) {
    // The thirteen levels before the first word level: Play(1) wins the last of them and brings
    // the announcement.
    Reach(13);
    Play(1);
    WaitForPopup("NewGameModePopUp");
    Tap("Continue");
    WaitForText("spell WHO");
    EXPECT_FALSE(CanTap("HiddenWords"));
    // Closing the settings must not bring a banner into the tutorial.
    Tap("Settings");
    Tap("Close");
    WaitForPopupToClose();
    Wait(1);
    EXPECT_FALSE(Sees("An ad would go here"));
    Spell("WHO");
    WaitForText("HOW");
    Wait(1);
    Shot("words-tutorial");
    Spell("HOW");
    WaitForPopup("PopUpWin");
    Tap("Continue");
    // An absence of popups alone would also be true between the two levels, so the wheel and the
    // new label must be there before the check below can mean anything.
    WaitUntil("the next board", [this] { return Popups().empty() && CanTap("Shuffle") && Sees("Level 15"); });
    Wait(3);
    EXPECT_THAT(Popups(), Not(Contains("NewGameModePopUp")));
}

TEST_F(WordGame, ADragFillsThePreviewAndAFoundWordFliesToItsRow) {
    OpenBoard({.words = care});
    Ask("press Letter0");
    EXPECT_TRUE(Hears("SelectLetter_1"));
    Ask("move Letter1");
    EXPECT_TRUE(Hears("SelectLetter_2"));
    // Going back to a letter that is already in the word neither adds it again nor removes the one
    // after it, so the preview stays at CA.
    Ask("move Letter0");
    EXPECT_EQ(Shown("PreviewWord"), "CA");
    Ask("move Letter2");
    EXPECT_EQ(Shown("PreviewWord"), "CAR");
    Ask("release");
    EXPECT_TRUE(Hears("CorrectWord"));
    // The word is accepted at the release, but its cells fill only when the letters have landed.
    // CAR then takes the cells after the 4 + 3 of CARE and ARE.
    EXPECT_EQ(Panel(), "______________");
    Wait(2);
    EXPECT_EQ(Panel(), "_______CAR____");
    EXPECT_EQ(Shown("PreviewWord"), "");

    // The verdict on a repeated word leaves the next one alone.
    Spell("CAR");
    EXPECT_TRUE(Hears("WrongWord"));
    // Starts a new word while the verdict on the repeated one is still running. Clearing the
    // preview at its end must not take this letter away.
    Ask("press Letter3");
    Wait(1);
    EXPECT_EQ(Shown("PreviewWord"), "E");
    Ask("release");

    Restart();
    GoToBoard();
    // The found word and the sequence of the letters on the wheel both come back from the save.
    EXPECT_EQ(Panel(), "_______CAR____");
    EXPECT_EQ(Wheel(), "CARE");
}

TEST_F(WordGame, ASweepTakesWhatItCrossesAndAStraightDragNoThirdLetter) {
    OpenBoard({.words = {"PREDICT", "PRICE", "RIDE", "TRIP"}});
    const std::string wheel = "PREDICT";
    for (const auto& [width, height] : {std::pair(540, 960), {1920, 1080}, {300, 700}}) {
        Resize(width, height);
        for (int to = 1; to < 7; ++to) {
            // Drags straight from P to each other letter. Some of these lines run close to letters
            // in between, which must not be added.
            Drag({LetterAt(0), LetterAt(to)});
            EXPECT_EQ(Shown("PreviewWord"), std::string("P") + wheel[to]) << width;
        }
        // So far that no frame finds the pointer on the letter.
        Drag({LetterAt(0), LetterAt(0) + (LetterAt(3) - LetterAt(0)) * 9.0F});
        EXPECT_EQ(Shown("PreviewWord"), "PD") << width;
    }
}

TEST_F(WordGame, AShuffleTakesASecondAndRefusesDrags) {
    OpenBoard({.words = {"PREDICT", "PRICE", "RIDE", "TRIP"}});
    // Kept from before the shuffle, because the tap below aims at the place and not at whichever
    // letter is there.
    const Vec2 top = LetterAt(0);
    Tap("Shuffle");
    // After 0.85 seconds the wheel still refuses input, and after 1.05 it accepts it.
    Wait(0.85);
    EXPECT_FALSE(CanTap("Letter0"));
    TapAt(top);
    EXPECT_EQ(Shown("PreviewWord"), "");
    Wait(0.2);
    EXPECT_TRUE(CanTap("Letter0"));
    EXPECT_NE(Wheel(), "PREDICT");
    Spell("TRIP");
    EXPECT_TRUE(Hears("CorrectWord"));
}

TEST_F(WordGame, TheFirstWordAndTheMainWordArePraisedButNotTheLast) {
    Set("device.language", "fr");
    // The wheel holds plain letters, so É is spelled with E and the accent appears in the row.
    OpenBoard({.words = {"ÉCART", "ART", "CAR", "ARC", "TRACE"}, .wheel = "ECART"});
    EXPECT_TRUE(IsPraised("ART"));
    EXPECT_FALSE(IsPraised("CAR"));
    EXPECT_TRUE(IsPraised("ÉCART"));
    EXPECT_TRUE(Panel().starts_with("ÉCART"));
    EXPECT_FALSE(IsPraised("ARC"));
    // TRACE uses all five letters just as ÉCART does, but it ends the level and the win takes the
    // place of praise.
    EXPECT_FALSE(IsPraised("TRACE"));
    WaitForPopup("PopUpWin");
}

TEST_F(WordGame, HiddenWordsAreListedAndPaidBeforeTheWin) {
    OpenBoard({.words = care});
    Tap("HiddenWords");
    WaitForText("None yet");
    Wait(0.4);
    // The banner makes room for the list and returns when it is closed.
    EXPECT_EQ(Calls("ads").back()["call"], Json("hide"));
    Tap("Close");
    WaitForTarget("Banner");

    for (const char* word : {"EAR", "ACE", "ERA"}) {
        Spell(word);
        EXPECT_TRUE(Hears("HiddenWord"));
        Wait(1);
    }
    // A hidden word counts once: a second try is a wrong word and the count stays at 3.
    Spell("EAR");
    EXPECT_TRUE(Hears("WrongWord"));
    EXPECT_EQ(TextOf("HiddenWords"), "3");
    Wait(1);
    Tap("HiddenWords");
    Wait(0.5);
    EXPECT_TRUE(SeesWord("EAR") && SeesWord("ACE") && SeesWord("ERA"));
    Back();
    WaitForPopupToClose();

    for (const std::string& word : care) Spell(word);
    // Three hidden words pay two coins each. The wallet has the sum at once, while the counter
    // still rolls and the win waits for it.
    EXPECT_EQ(Coins(), 6);
    WaitUntil("the counter has rolled", [this] { return SeesWord("6"); });
    EXPECT_THAT(Popups(), IsEmpty());
    WaitForPopup("PopUpWin");
}

TEST_F(WordGame, HiddenWordsFromEarlierDoNotHoldUpATutorialsWin) {
    // With taught set to false the tutorial runs, and the board starts with a hidden word already
    // found. Its two coins are still paid, but without holding up the win.
    OpenBoard({.words = {"WHO", "HOW"}, .hiddenWords = {"EAR"}, .taught = false});
    WaitForText("spell WHO");
    Spell("WHO");
    WaitForText("HOW");
    Spell("HOW");
    WaitForPopup("PopUpWin");
    EXPECT_EQ(Coins(), 2);
}

TEST_F(WordGame, FreeBeesGoFirstAndTheirCoinsArePaidWithTheWord) {
    OpenBoard({.words = {"LEAST", "STALE", "STEAL", "TALES"}, .wallet = {{"Bees", 5}}, .freeBees = 2});
    Wait(7);
    // Four words of five letters have 20 cells. Two free bees and one from the wallet fill three
    // of them, so the wallet falls from 5 to 4 and one use is reported.
    EXPECT_EQ(std::ranges::count(Panel(), '_'), 17);
    EXPECT_EQ(Wallet("Bees"), 4);
    EXPECT_EQ(TextOf("Bees"), "4");
    const auto isBeeUse = [](const Json& event) { return event["name"] == Json("hint_bees"); };
    EXPECT_EQ(std::ranges::count_if(Calls("analytics", "event"), isBeeUse), 1);

    // The word must be one that a bee has visited. The first cell tells whether LEAST is, and if
    // not, STALE is taken.
    Spell(Panel().front() == 'L' ? "LEAST" : "STALE");
    EXPECT_EQ(Coins(), 4);
    WaitUntil("the counter has rolled", [this] { return TextOf("Coins") == "4"; });
    Restart();
    GoToBoard();
    // The restart must neither send the bees again nor charge for them.
    EXPECT_EQ(Wallet("Bees"), 4);
}

TEST_F(WordGame, TheBullseyeChargesOnThePickAndARocketShowsThreeCells) {
    OpenBoard({.words = care, .wallet = {{"Money", 100}, {"Rocket", 1}, {"Bullseye", 1}}});
    Tap("Bullseye");
    Wait(1);
    // The second tap takes the first one back, and no bullseye is charged because no cell was
    // picked.
    Tap("Bullseye");
    EXPECT_EQ(Wallet("Bullseye"), 1);
    Wait(1);
    Tap("Bullseye");
    Wait(0.5);
    // Cells are counted from one, so this is the E of CARE, the fourth character of the panel.
    TapAt(RectOf("Rows/Word/Cell#4").Center());
    Wait(1);
    EXPECT_EQ(Panel(), "___E__________");
    EXPECT_EQ(Wallet("Bullseye"), 0);

    Tap("Rocket");
    Wait(2);
    // The bullseye left 13 blanks and the rocket fills three of them.
    EXPECT_EQ(std::ranges::count(Panel(), '_'), 10);
    const std::string hinted = Panel();
    Restart();
    GoToBoard();
    EXPECT_EQ(Panel(), hinted);
    // Both hints came from the wallet's stock, so no coins were spent.
    EXPECT_EQ(Coins(), 100);
}

TEST_F(WordGame, ALevelSavedWhileItsLastRocketFliesIsWonOnce) {
    OpenBoard({.words = {"WHO", "HOW"}, .wallet = {{"Rocket", 1}}});
    Spell("WHO");
    Wait(1);
    // Three cells are left, which is as many as a rocket fills, so this one ends the level. The
    // save below is made while it still flies and has no win in it yet; the restart must then add
    // the win exactly once.
    Tap("Rocket");
    Wait(0.3);
    ASSERT_THAT(Saves()["profile"]["_LevelHistory"].AsArray(), IsEmpty());
    Restart();
    WaitForPopup("PopUpWin");
    EXPECT_EQ(Saves()["profile"]["_LevelHistory"].AsArray().size(), 1);
}

TEST_F(WordGame, ARankThatIsDueShowsTheListOfLevelsBeforeTheMap) {
    SetRemote("GAME_PLAY", Json::Object{{"NUM_TILES_TO_SHOW_LEVELS_MENU", 2},
                                        {"NEW_LEVEL_REWARD", 50},
                                        {"HINT_COST", 25},
                                        {"ROCKET_COST", 90},
                                        {"BULLSEYE_COST", 60}});
    // A level of 99 puts these rewards out of reach, so that none of them comes between the win
    // and the list.
    SetRemote("PROGRESSION", Json::Object{{"PROGLVL_ROULETTE", 99},
                                          {"PROGLVL_HINT_BULLSEYE", 99},
                                          {"PROGLVL_HINT_ROCKET", 99},
                                          {"PROGLVL_STARTER_KIT_LEVEL", 99}});
    Reach(15);
    const Json level = Ask("answer");
    for (const Json& word : level["words"].AsArray()) Spell(word.AsString());
    WaitForPopup("LevelsMenuPopUp");
    // The list opens over the board that was just won, before the scene changes to the map.
    EXPECT_EQ(Scene(), "Game");
    WaitForScene("LevelsMenu");
}

TEST_F(WordGame, AWordReleasedAfterTheRocketHasWonIsNoHiddenWord) {
    OpenBoard({.words = {"EAR", "ERA"}, .wallet = {{"Rocket", 1}}});
    Spell("ERA");
    Wait(1);
    Tap("Rocket");
    // The drag crosses all three letters and is held until the rocket has filled the last word.
    // Released after the win, it must not be stored as a hidden word.
    Ask("press Letter0");
    Ask("move Letter1");
    Ask("move Letter2");
    Wait(1);
    Ask("release");
    WaitForPopup("PopUpWin");
    EXPECT_THAT(Saves()["profile"]["HiddenSet"].AsArray(), IsEmpty());
}

// The parameter is the language code given to the device, and it also names the test.
class WordGameIn : public WordJourney, public testing::WithParamInterface<const char*> {};

TEST_P(WordGameIn, ThirtyLevelsArePlayedWithoutAnError) {
    Set("device.language", GetParam());
    Launch();
    Play(30);
    const Json history = Saves()["profile"]["_LevelHistory"];
    EXPECT_EQ(history.AsArray().size(), 30);
    // Portuguese has no word levels.
    const auto isWordLevel = [](const Json& entry) { return entry["Parameters"]["IsWordGame"].AsBool(); };
    // Word levels start at level 14, and eight of the thirty are of that kind. The comparison goes
    // through a std::string because two pointers to equal text need not be equal.
    EXPECT_EQ(std::ranges::count_if(history.AsArray(), isWordLevel), GetParam() == std::string("pt") ? 0 : 8);
}

INSTANTIATE_TEST_SUITE_P(Language, WordGameIn, testing::Values("en", "es", "fr", "de", "pt", "ru"),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace corvel
