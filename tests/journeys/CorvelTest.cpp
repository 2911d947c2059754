/*
 * Plays the picture puzzle from the first tap to the last level and checks the row, the keyboard,
 * hints, coins, ranks and saves. Most tests reach a level and many then swap in a known word with
 * ResumeWith, so that letters and key positions can be stated exactly. Timing matters throughout:
 * a key flies, a full row is judged a moment later, and the waits are chosen to fall before or
 * after those points. Quit, Kill and Launch between the steps show what was saved.
 */
#include <algorithm>

#include "platform/Unicode.h"
#include "tests/support/CorvelJourney.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Seconds to wait for a key to reach its place.
constexpr double flight = 0.3;

class Corvel : public CorvelJourney {
protected:
    // Row writes an empty slot as an underscore.
    int Blanks() { return static_cast<int>(std::ranges::count(Row(), '_')); }
    bool HintBlinks() { return Ask("pictures").Dump().find("/Blinking/") != std::string::npos; }

    /// The keyboard tile whose middle is nearest to the tutorial's fingertip.
    size_t KeyPointedAt() {
        const Json seen = Ask("pictures");
        // The hand is taken to be the picture listed last. Its fingertip lies at the top edge, a
        // quarter of the width from the left.
        const Json::Array& hand = seen["pictures"].AsArray().back()["rect"].AsArray();
        const Vec2 tip(hand[0].AsDouble() + hand[2].AsDouble() / 4, hand[1].AsDouble());
        std::vector<float> distances;
        // Counts letters and not bytes, since a Cyrillic letter takes two bytes in UTF-8.
        for (size_t key = 0; key < ToCodePoints(Keys()).size(); ++key) {
            distances.push_back(glm::distance(tip, RectOf("Key" + std::to_string(key)).Center()));
        }
        return std::ranges::min_element(distances) - distances.begin();
    }
};

TEST_F(Corvel, KeysFlyToTheAnswerAndBack) {
    Reach(1);
    ResumeWith("MILK", "XLAIKEO");
    EXPECT_EQ(Row(), "M___");
    EXPECT_TRUE(SeesPicture("b_M"));
    // The first letter is given, and cannot be sent back.
    EXPECT_FALSE(CanTap("Slot0"));
    EXPECT_EQ(Keys(), "XLAIKEO");
    // Keys alternate between two rows: even numbers above, odd ones below.
    for (const std::string upper : {"Key2", "Key4", "Key6"}) EXPECT_EQ(RectOf(upper).min.y, RectOf("Key0").min.y);
    for (const std::string lower : {"Key1", "Key3", "Key5"}) EXPECT_GT(RectOf(lower).min.y, RectOf("Key0").max.y);

    Wait(1);
    EXPECT_TRUE(Sees("Which word"));
    // In XLAIKEO key 3 is the I, the letter that MILK needs after the given M.
    EXPECT_EQ(KeyPointedAt(), 3U);

    Type("L");
    EXPECT_TRUE(Hears("key_1"));
    EXPECT_EQ(Keys(), "X_AIKEO");
    // The key leaves the keyboard at once, but counts in the row when it has landed.
    EXPECT_EQ(Row(), "M___");
    EXPECT_TRUE(SeesPicture("p_L"));
    Wait(0.5);
    EXPECT_EQ(Row(), "ML__");
    EXPECT_FALSE(Sees("Which word"));

    Tap("Slot1");
    EXPECT_TRUE(Hears("noKey_1"));
    // On the way back the slot empties at once, while the key can be tapped again after its
    // flight.
    EXPECT_EQ(Row(), "M___");
    EXPECT_FALSE(CanTap("Key1"));
    Wait(flight);
    EXPECT_EQ(Keys(), "XLAIKEO");

    // The second tap comes while the picture is still growing.
    Tap("Picture2");
    Wait(0.1);
    EXPECT_FALSE(CanTap("Key0"));
    TapAt({270, 480});
    Wait(0.7);
    EXPECT_TRUE(CanTap("Key0"));
}

TEST_F(Corvel, AFullRowIsJudgedAfterAMoment) {
    Reach(3);
    ResumeWith("MILK", "XLAIKEO");
    const int coins = Wallet("Money");

    // I, L and E fill the three open slots, so the X finds no room and stays on the keyboard.
    Type("ILEX");
    Wait(0.4);
    EXPECT_EQ(Row(), "MILE");
    // Opening the row after 0.4 s must call off its verdict, which would otherwise fall within the
    // next 0.6 s.
    Tap("Slot3");
    Wait(0.6);
    EXPECT_FALSE(Hears("noclick"));
    EXPECT_FALSE(HintBlinks());

    Type("O");
    Wait(1);
    EXPECT_TRUE(Hears("noclick"));
    EXPECT_TRUE(HintBlinks());
    EXPECT_EQ(Row(), "MILO");
    EXPECT_EQ(Wallet("Money"), coins);

    Tap("Slot3");
    Type("K");
    // With the right word in the row, neither a slot nor the way out may be used before the
    // verdict.
    EXPECT_FALSE(CanTap("Slot1"));
    EXPECT_FALSE(CanTap("Back"));
    // Brackets the verdict: no popup after 0.6 s, but one by 0.75 s.
    Wait(0.6);
    EXPECT_THAT(Popups(), IsEmpty());
    Wait(0.15);
    EXPECT_THAT(Popups(), ElementsAre("PopUpWin"));
    Tap("Continue");
    WaitForText("Level 4");
}

TEST_F(Corvel, ALevelIsResumedAsItWasLeftAndAWonOneIsNot) {
    Reach(3);
    ResumeWith("MILK", "XLAIKEO");
    Type("IX");
    Quit();
    Launch();
    GoToBoard();
    EXPECT_EQ(Row(), "MIX_");
    EXPECT_EQ(Keys(), "_LA_KEO");

    Tap("Back");
    WaitUntil("the level is left", [this] { return Scene() != "CorvelGame"; });
    GoToBoard();
    EXPECT_EQ(Row(), "MIX_");

    // Quitting before the verdict must not leave a right answer that nothing judges.
    Tap("Slot2");
    Type("LK");
    Quit();
    Launch();
    WaitForPopup("PopUpWin");
    // The win must be on disk by the time its popup shows, as a kill leaves no chance to save.
    Kill();
    Launch();
    GoToBoard();
    EXPECT_EQ(Level(), 4);
    // Two wins on the way to level 3 and this one, counted once.
    EXPECT_EQ(Saves()["profile"]["currentExp"].AsInteger(), 3);
}

TEST_F(Corvel, TheFirstLevelsTutorialDoesNotHoldBackTheVerdictOnARowFilledBeforeAKill) {
    Reach(1);
    Solve();
    // Going away saves the row while its last key is still flying.
    Pause();
    Kill();
    Launch();
    WaitForPopup("PopUpWin");
}

TEST_F(Corvel, HintsAreOwnedOnesFirstAndMendAWrongRow) {
    Reach(3);
    ResumeWith("PLANET", "TENAL");
    const int coins = Wallet("Money");
    ASSERT_EQ(Wallet("Hint"), 3);
    // The hint button starts to blink between 7 and 10 s without a move.
    Wait(7);
    EXPECT_FALSE(HintBlinks());
    Wait(3);
    EXPECT_TRUE(HintBlinks());

    // No key is right and none is spare, so the hint sends one back and moves another.
    Type("ANETL");
    Wait(1);
    Tap("Hint");
    Wait(0.4);
    // This tap comes while the first hint is still at work, and must neither spend another nor
    // change the row.
    Ask("tap Hint");
    Wait(flight);
    EXPECT_EQ(Blanks(), 1);
    EXPECT_EQ(Wallet("Hint"), 2);
    EXPECT_EQ(Wallet("Money"), coins);
    EXPECT_FALSE(HintBlinks());

    // Five letters follow the given P, so five hints finish the word. Three were owned, and the
    // last two cost 25 coins each.
    for (int hint = 0; hint < 4; ++hint) {
        Tap("Hint");
        Wait(0.6);
    }
    WaitForPopup("PopUpWin");
    EXPECT_EQ(Wallet("Hint"), 0);
    EXPECT_EQ(Wallet("Money"), coins - 2 * 25);
}

TEST_F(Corvel, ARowThatAHintOpensBeforeItsVerdictIsNotJudgedWrong) {
    Reach(3);
    ResumeWith("PLANET", "TENAL");
    const int coins = Wallet("Money");

    // No key is right and none is spare: the hint moves a key into another's slot, which it leaves empty.
    Type("ANETL");
    Wait(0.2);
    Tap("Hint");
    // Long enough for the verdict on the full row to have come, had the hint not opened it.
    Wait(1);
    ASSERT_EQ(Blanks(), 1);
    EXPECT_FALSE(Hears("noclick"));
    EXPECT_FALSE(HintBlinks());

    for (int hint = 0; hint < 4; ++hint) {
        Tap("Hint");
        Wait(0.6);
    }
    WaitForPopup("PopUpWin");
    EXPECT_EQ(Wallet("Money"), coins - 2 * 25);
}

TEST_F(Corvel, ARowRefilledAfterAHintOpenedItIsJudgedAWholeMomentAfterTheRefill) {
    Reach(3);
    ResumeWith("PLANET", "TENAL");
    Type("ANETL");
    Wait(0.2);
    Tap("Hint");
    // The key that the hint sends back is the only one on the keyboard, and wrong in the slot that it leaves open.
    size_t spare = std::string::npos;
    WaitUntil("the key that the hint sent back",
              [&] { return (spare = Keys().find_first_not_of('_')) != std::string::npos; });
    Tap("Key" + std::to_string(spare));
    // The verdict that the first fill started would have come by now.
    Wait(0.6);
    ASSERT_EQ(Blanks(), 0);
    EXPECT_FALSE(Hears("noclick"));
    EXPECT_FALSE(HintBlinks());
    // At 0.9 s after the refill the verdict has come, counted from the refill and not from the
    // first fill.
    Wait(0.3);
    EXPECT_TRUE(HintBlinks());
    // The row shakes a little after the verdict.
    Wait(0.3);
    EXPECT_TRUE(Hears("noclick"));
}

TEST_F(Corvel, TheSecondLevelBringsTheStarterKitAndAFreeHint) {
    Launch();
    Play(1);
    const int coins = Wallet("Money");
    WaitForTarget("OpenChest");
    // The chest must wait for the player and not open or vanish by itself.
    Wait(20);
    Tap("OpenChest");
    WaitForText("x100");
    WaitForText("x3");
    GoToBoard();
    EXPECT_EQ(Wallet("Money"), coins + 100);

    const int blanks = Blanks();
    // The free hint is offered between 14 and 17 s after the board came up.
    Wait(14);
    EXPECT_FALSE(Sees("This one is free"));
    Wait(3);
    EXPECT_TRUE(Sees("This one is free"));
    EXPECT_FALSE(CanTap("Key0"));
    const Vec2 hint = RectOf("Hint").Center();
    TapAt(hint);
    // The second of two quick taps must not use up a hint: one blank is filled, and all three from
    // the chest are still owned at the end.
    TapAt(hint);
    Wait(1);
    EXPECT_EQ(Blanks(), blanks - 1);

    Restart();
    GoToBoard();
    Wait(20);
    EXPECT_FALSE(Sees("This one is free"));
    EXPECT_EQ(Wallet("Money"), coins + 100);
    EXPECT_EQ(Wallet("Hint"), 3);
}

TEST_F(Corvel, TheFifthWinGivesTheNextRankAndItsCoinsOnce) {
    Reach(5);
    const int coins = Wallet("Money");
    Solve();
    WaitForText("Coins for your new rank");
    GoToBoard();
    // Coming back to the board after a restart must not pay for the rank again.
    Restart();
    GoToBoard();
    EXPECT_EQ(Level(), 6);
    EXPECT_EQ(Saves()["profile"]["currentRank"].AsInteger(), 2);
    EXPECT_EQ(Wallet("Money"), coins + 50);
}

TEST_F(Corvel, PlayGoesOnAfterTheLastLevel) {
    // Four levels in all, so the eighth has to take one of them again.
    SetRemote("LEVEL_ORDER_EN", Json::Object{{"LEVELS", "1,2;3,4"}});
    Launch();
    Play(7);
    GoToBoard();
    EXPECT_TRUE(Sees("Level 8"));
    EXPECT_THAT(Answer(), testing::AnyOf("SEA", "NIGHT", "MILK", "RED"));
}

TEST_F(Corvel, AChangeOfLanguageStartsTheTileAgain) {
    Reach(3);
    Tap("Settings");
    WaitForTarget("Close");
    Tap("Spanish");
    Tap("Close");
    WaitForText("Nivel 1");
    const std::string answer = Answer();

    // The new language and its level must be saved before the settings close, as a kill saves
    // nothing.
    Kill();
    Launch();
    GoToBoard();
    EXPECT_TRUE(Sees("Nivel 1"));
    EXPECT_EQ(Answer(), answer);
    EXPECT_EQ(Saves()["profile"]["currentExp"].AsInteger(), 0);
    Solve();
    WaitForPopup("PopUpWin");
}

TEST_F(Corvel, TheTileStartsAgainAlsoWhenTheNextLevelOpensUnderTheSettings) {
    // Keeps the daily gift from opening between the levels on the way.
    PostponeGift();
    Reach(9);
    Solve();
    Tap("Continue");
    Tap("Settings");
    WaitForPopup("SettingsPopUp");
    // Gives level 10 time to open beneath the popup.
    Wait(4);
    Tap("Spanish");
    Tap("Close");
    // Tiles hold five levels, so level 10 falls back to 6, the start of the second tile, and not
    // to 1.
    WaitForText("Nivel 6");
    EXPECT_EQ(Answer(), "AGUA");
}

TEST_F(Corvel, TheLargestBoardFitsEveryWindow) {
    Reach(3);
    // Nine letters and fourteen keys, tried in windows from tall and narrow to low and wide.
    ResumeWith("ЖУРНАЛИСТ", "ЩУРНАЛИСТШЮЁЙЫ");
    for (const Vec2 window : {Vec2(360, 840), Vec2(720, 960), Vec2(800, 800), Vec2(960, 720), Vec2(1260, 540)}) {
        Resize(static_cast<int>(window.x), static_cast<int>(window.y));
        Wait(0.2);
        EXPECT_EQ(Row(), "Ж________");
        EXPECT_EQ(Keys(), "ЩУРНАЛИСТШЮЁЙЫ");
        std::vector<Rect> taken;
        const Json screen = Ask("look");
        for (const Json& target : screen["targets"].AsArray()) {
            const Rect rect = RectOf(target["name"].AsString());
            // A rect that the window does not clip is equal to its intersection with the window.
            EXPECT_EQ(rect.Intersection({{0, 0}, window}), rect) << target.Dump();
            // Comparing with the targets seen so far covers every pair once.
            for (const Rect& other : taken) EXPECT_FALSE(rect.Overlaps(other)) << target.Dump();
            taken.push_back(rect);
        }
    }
}

class CorvelInLanguage : public CorvelJourney, public testing::WithParamInterface<const char*> {};

TEST_P(CorvelInLanguage, TenLevelsAreWonFromANewProfile) {
    Set("device.language", GetParam());
    Reach(11);
    EXPECT_EQ(Level(), 11);
    // The fifth win brings rank 2 and the tenth rank 3.
    EXPECT_EQ(Saves()["profile"]["currentRank"].AsInteger(), 3);
}

// The language code ends the name of each test, so that one language can be run by itself.
INSTANTIATE_TEST_SUITE_P(Each, CorvelInLanguage, testing::Values("en", "es", "fr", "de", "pt", "ru"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace corvel
