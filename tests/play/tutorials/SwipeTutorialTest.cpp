/*
 * Plays the swipe tutorial in the real game scene, with drags across the letter wheel, and checks
 * which word it teaches next. Opening a test prepares the profile and session before the scene
 * loads, then waits until a tutorial is active. The tests follow the taught word, the guide line
 * and the session's verdicts while words are spelled in turn, out of turn, twice or before the
 * tutorial begins.
 */
#include <algorithm>

#include "core/accents/AccentsDictionary.h"
#include "core/localization/Localization.h"
#include "engine/effects/Polyline.h"
#include "game/session/SessionEvents.h"
#include "platform/Unicode.h"
#include "play/tutorials/TutorialComponent_Swipe.h"
#include "play/wordgame/wheel/SingleLetter.h"
#include "rewards/daily_gift/DailyGiftManager.h"
#include "tests/play/WordLevelTest.h"
#include "ui/tutorial/Tutorial.h"

namespace corvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class SwipeTutorial : public WordLevelTest {
protected:
    void Open(const std::vector<std::string>& words, const std::string& foundBefore = "") {
        Launch();
        Player().Progression().Starter_Kit_Gotten = true;
        Player().SetIsWordGameModeShowed(true);
        DailyGiftManager::i()->UpdateLastGivenTime();
        StartLevel(words);
        // The word is found before the scene loads, so the tutorial meets a level that is already
        // partly solved.
        if (!foundBefore.empty()) Session().CheckWord(foundBefore, Player());
        Scenes::Load("Game");
        RunUntil(Tutorial::IsAnyTutorialActive);
        RunSeconds(1.5);
    }

    /// Drags through the letters of the word, each a different one of the wheel.
    void Swipe(const std::string& word) {
        auto wheel = Scenes::FindAll<SingleLetter>();
        std::vector<Vec2> points;
        // The wheel carries letters without accents, so the word is stripped before its letters
        // are looked up.
        for (const char32_t letter : ToCodePoints(AccentsDictionary::GetWordWithoutAccents(word))) {
            const auto found = std::ranges::find(wheel, ToUtf8(letter), &SingleLetter::myChar);
            ASSERT_NE(found, wheel.end());
            points.push_back(CenterOf((*found)->GetNode()));
            // A used letter leaves the list, so the second E of ÉTÉS is matched to another letter
            // of the wheel instead of the same one.
            wheel.erase(found);
        }
        Drag(points);
    }

    static std::string Word(size_t index) { return Session().Words().at(index).FullWord(); }
    static std::string Taught() { return TutorialComponent_Swipe::CurrentWord.FullWord(); }
    static size_t LinePoints() { return Scenes::Find<TutorialComponent_Swipe>()->lines->Points().size(); }
};

TEST_F(SwipeTutorial, TeachesEachWordOnceAndInTurn) {
    Open({"TEAM", "MAT", "TEA"});
    EXPECT_THAT(Texts(), Contains("Swipe through the letters to spell TEAM"));
    // Four letters make three legs of eight points each, plus the starting point: 25.
    EXPECT_EQ(LinePoints(), 1 + 8 * 3);
    EXPECT_ANY_THROW(Tap("Shuffle"));
    ExpectFitsBothWays("swipe_tutorial");

    // Spelling a later word while TEAM is being taught must not count, so all three words remain.
    Swipe(Word(1));
    EXPECT_EQ(Session().WordsRemaining(), 3);

    Swipe("TEAM");
    // Entering the word again during the pause must not move the lesson on by a further word.
    Session().CheckWord("TEAM", Player());
    RunSeconds(2);
    // The expected word is read from the session by index, so the test does not depend on how the
    // session orders its words.
    EXPECT_EQ(Taught(), Word(1));
    EXPECT_THAT(Texts(), Contains("Well done! Now spell " + Word(1)));
    Shot("swipe_tutorial_second");

    Swipe(Word(1));
    RunSeconds(2);
    Swipe(Word(2));
    RunUntil([] { return IsOpen("PopUpWin"); });
    EXPECT_FALSE(Tutorial::IsAnyTutorialActive());
    EXPECT_TRUE(Player().IsWordGameTutorialCompleted());
}

TEST_F(SwipeTutorial, AWordSpelledAgainInThePauseIsNotFoundTwice) {
    Open({"TEAM", "MAT", "TEA"});
    std::vector<std::string> judged;
    GEvent_Data_WordIsCorrect::RegisterListener(
        &Root(), [&](auto& found) { judged.push_back("correct " + found.correctWord.FullWord()); });
    GEVent_Data_WordIsWrong::RegisterListener(
        &Root(), [&](auto& wrong) { judged.push_back((wrong.isRepeated ? "repeated " : "wrong ") + wrong.wrongWord); });

    Swipe("TEAM");
    Session().CheckWord("TEAM", Player());
    RunSeconds(2);
    // The second entry is judged as a repeat, neither as a new find nor as a wrong word.
    EXPECT_THAT(judged, ElementsAre("correct TEAM", "repeated TEAM"));
    EXPECT_EQ(Taught(), Word(1));
}

TEST_F(SwipeTutorial, SkipsAWordFoundOutOfTurnAndLeadsThroughAccentsAndRepeatedLetters) {
    Open({"ÉTÉS", "SET", "TES"}, "SET");
    EXPECT_THAT(Texts(), Contains(HasSubstr("ÉTÉS")));
    EXPECT_EQ(LinePoints(), 1 + 8 * 3);

    Localization::ChangeLanguage(LanguageId::Russian);
    ExpectFitsBothWays("swipe_tutorial_russian");

    Swipe("ÉTÉS");
    RunSeconds(2);
    // SET was found beforehand, so the lesson passes over it and goes on to TES.
    EXPECT_EQ(Taught(), "TES");
}

}  // namespace
}  // namespace corvel
