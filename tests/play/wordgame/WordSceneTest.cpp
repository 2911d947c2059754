/*
 * Plays the word scene with a simulated finger and checks the letter wheel, the line drawn through
 * it and the hidden words panel. The fixture loads the scene in its constructor and returns once
 * the letters can be dragged. Positions are compared in screen coordinates, which is also where
 * the finger moves. Several tests cut a drag short, with a popup or a scene change, to see that no
 * dragging state is left behind.
 */
#include "engine/draw/Canvas.h"
#include "engine/effects/Polyline.h"
#include "engine/input/Input.h"
#include "game/session/SessionEvents.h"
#include "play/wordgame/GameController.h"
#include "play/wordgame/hidden_words/NewHiddenWordsPopUp.h"
#include "play/wordgame/wheel/GameLineController.h"
#include "tests/play/WordLevelTest.h"
#include "tools/drive/play/Player.h"
#include "ui/widgets/FadeCanvas.h"

namespace corvel {
namespace {

class WordScene : public WordLevelTest {
protected:
    WordScene() {
        Launch();
        Player().SetIsWordGameModeShowed(true);
        Player().Progression().Starter_Kit_Gotten = true;
        OpenLevel();
    }

    static void OpenLevel() {
        // Holds a reference to the old controller, which turns empty when its scene goes. Without
        // that condition, a CanDrag still set by the old scene could end the wait too early. On
        // the first call it is empty from the start.
        const Ref<GameController> last = GameController::i();
        StartLevel({"CARE", "ARE", "CAR", "RACE"}, 1);
        Scenes::Load(WORDGAME_GAMESCENE);
        RunUntil([&] { return !last && Session().IsGameSceneStarted && SingleLetter::CanDrag; });
    }

    // The wheel's letters share one parent, so whichever letter is found first leads to the named
    // one.
    static Vec2 LetterAt(const std::string& name) {
        return CenterOf(*Scenes::Find<SingleLetter>()->GetNode().Parent()->Find(name));
    }
    static Polyline& Line() { return *Scenes::Find<GameLineController>()->GetNode().Get<Polyline>(); }
    // The line stores its points in its own local space, so they go through world space before
    // they can be compared with the finger.
    static Vec2 OnScreen(Vec2 point) {
        return Canvas::WorldToScreen(Line().GetNode(), Line().GetNode().ToWorld(point));
    }
};

TEST_F(WordScene, TheLettersSpiralOutInSightBeforeTheyCanBeDragged) {
    const auto span = [] { return glm::distance(LetterAt("Letter0"), LetterAt("Letter2")); };
    const float atRest = span();
    Scenes::Load(WORDGAME_GAMESCENE);
    // Waits for the flag to drop first, since the value left from the previous scene would satisfy
    // the last wait at once.
    RunUntil([] { return !SingleLetter::CanDrag; });
    RunUntil([] { return FadeCanvas::i()->myCG->alpha > 0.3F; });
    EXPECT_LT(span(), atRest / 4);
    RunUntil([] { return SingleLetter::CanDrag; });
    EXPECT_NEAR(span(), atRest, 1);
}

TEST_F(WordScene, TheLineRunsThroughTheLettersToThePointerOfThisFrame) {
    // Twice, since the line must still listen after it was hidden.
    for (int drag = 0; drag < 2; ++drag) {
        hand.Press(LetterAt("Letter0"));
        hand.MoveTo(LetterAt("Letter1"), 1);
        // A point between two letters, so the line's loose end must follow the finger and not sit
        // on a letter.
        const Vec2 pointer = (LetterAt("Letter1") + LetterAt("Letter3")) / 2.0F;
        hand.MoveTo(pointer, 1);

        const std::vector<Vec2> points = Line().Points();
        ASSERT_TRUE(Line().IsLive());
        EXPECT_LT(glm::distance(OnScreen(points.front()), LetterAt("Letter0")), 1);
        // The path has two legs, Letter0 to Letter1 and Letter1 to the finger, so its middle point
        // lies on Letter1.
        EXPECT_LT(glm::distance(OnScreen(points[points.size() / 2]), LetterAt("Letter1")), 1);
        EXPECT_LT(glm::distance(OnScreen(points.back()), pointer), 1);
        hand.Release();
        EXPECT_FALSE(Line().IsLive());
    }
}

TEST_F(WordScene, OneFramesSweepTakesItsLettersInOrder) {
    const Vec2 from = LetterAt("Letter0");
    hand.Press(from);
    // The moves are queued without a frame between them. Looking at the final position alone would
    // miss Letter3 and Letter2.
    for (const char* name : {"Letter3", "Letter2", "Letter1"}) {
        Input::Post(FingerEvent{.kind = FingerEvent::Kind::Move, .position = LetterAt(name)});
    }
    RunFrames();
    std::vector<std::string> order;
    for (const auto& letter : SingleLetter::clickedLetters) order.push_back(letter->GetNode().Name());
    EXPECT_THAT(order, testing::ElementsAre("Letter0", "Letter3", "Letter2", "Letter1"));
}

TEST_F(WordScene, APopupInMidDragSubmitsTheEmptyWord) {
    std::vector<std::string> wrong;
    GEVent_Data_WordIsWrong::RegisterListener(&Root(), [&](auto& event) { wrong.push_back(event.wrongWord); });
    hand.Press(LetterAt("Letter0"));
    hand.MoveTo(LetterAt("Letter1"));
    PopUp::ShowAdvancedPopUp(PopUp::HIDDEN_WORDS_ADV_POPUP);
    RunFrames();
    hand.Release();
    // The interrupted drag is submitted once, as an empty word; the later release must not submit
    // anything more.
    EXPECT_THAT(wrong, testing::ElementsAre(""));
    EXPECT_FALSE(Line().IsLive());
}

TEST_F(WordScene, ADragDoesNotOutliveItsScene) {
    hand.Press(LetterAt("Letter0"));
    // The scene is replaced while the finger is still down. The release then reaches the new
    // scene, where a fresh drag must still spell a word: four words less one leaves three.
    OpenLevel();
    hand.Release();
    ASSERT_TRUE(drive::Spell(hand, "CAR"));
    EXPECT_EQ(Session().WordsRemaining(), 3);
}

TEST_F(WordScene, TheHiddenWordsPanelGrowsByRowsAndClosesOnlyOnceItIsOpen) {
    // The heights fit three words to a row, 85 units for each row and 350 as the least, enough for
    // two rows. Seven words need three rows: 350 + 85 = 435. Forty need fourteen: 350 + 12 * 85 =
    // 1370.
    for (const auto& [words, height] : {std::pair(40, 1370), {7, 435}, {6, 350}, {0, 350}}) {
        Player().HiddenSet.assign(words, "WWWWWWW");
        Tap("HiddenWords");
        RunUntil([] { return Scenes::Find<NewHiddenWordsPopUp>() != nullptr; });
        auto& popup = *Scenes::Find<NewHiddenWordsPopUp>();
        // Closing right after the panel appears must have no effect; the tap on Close further down
        // works because the panel has settled by then.
        popup.ClosePopUp();
        Settle();
        ASSERT_TRUE(popup.IsShown());
        EXPECT_EQ(popup.MainPanel->Size().y, height);
        EXPECT_EQ(popup.GetNode().GetAllInChildren<HiddenWordSlate>().size(), words);
        Tap("Close");
        Settle();
        EXPECT_FALSE(popup.IsShown());
    }
}

}  // namespace
}  // namespace corvel
