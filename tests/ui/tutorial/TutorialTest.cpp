/*
 * Shows tutorials over a level with two keys and checks what can be tapped, which callbacks run
 * and in what order, and where the focus and arrow stand. Parts are added to a view under an
 * inactive stage, then showing it wakes the stage and starts the tutorial. An entrance and an exit
 * frame a showing, and many of the tests act in the middle of one. Callbacks append single letters
 * to a shared string, so one comparison checks both which ran and their order.
 */
#include "core/localization/Localization.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/ScreenTest.h"
#include "ui/FlowPort.h"
#include "ui/background/BackgroundCanvas.h"
#include "ui/tutorial/TutorialView.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The fixture is itself the installed flow port, so completed aliases arrive in its own list.
class Tutorials : public ScreenTest, public FlowPort {
protected:
    Tutorials() {
        Install(*this);
        Localization::Initialize(nullptr, LanguageId::English, false);
    }

    void CompleteTutorial(const std::string& alias) override { completed.push_back(alias); }

    Action Note(char letter) {
        return [this, letter] { heard += letter; };
    }

    Node& AddKey(char letter, const kit::Place& place) {
        const std::string name(1, letter);
        const kit::TextButton key = kit::AddButton(level.content, name, name, kit::orange, place);
        key.button.OnClick.AddUnowned(Note(letter));
        return key.node;
    }

    /// Whether the target and its neighbour, in that order, take a tap.
    std::string TapBothKeys() {
        // Wipes the letters gathered earlier, so a test must check its callbacks before calling
        // this.
        heard.clear();
        for (const Node* key : {&target, &neighbour}) {
            Tap(*key);
            // Leaves time for what the first tap sets off, such as an exit, before the second key
            // is tried.
            RunSeconds(0.5);
        }
        return heard;
    }

    /// Builds under the dormant node that `Show` brings to life.
    TutorialView View(const std::string& alias = "Lesson") { return {stage, alias}; }

    void Show(Tutorial& tutorial, Action entered = nullptr, Action finished = nullptr) {
        // Wakes the parts before the start. The stage stays active afterwards, so a later call
        // just starts the tutorial again.
        stage.SetActive(true);
        tutorial.StartTutorial(std::move(entered), std::move(finished));
    }

    static Node& Dormant() {
        Node& node = Scenes::Kept().AddChild("Stage");
        // Switched off before anything is built under it, so the parts come to life complete and
        // not one by one.
        node.SetActive(false);
        return node;
    }

    CapturedReports reports;
    std::vector<std::string> completed;
    std::string heard;
    // Must stay above the two keys, whose initializers add buttons to this canvas: members are
    // initialized in the order they are declared.
    kit::ScreenCanvas level = kit::AddCanvas(Scenes::Kept(), "Level");
    Node& target = AddKey('T', kit::Center({160, 150}, {0, -300}).Wide(kit::Center({160, 150}, {400, -200})));
    Node& neighbour = AddKey('N', kit::Center({160, 150}, {-200, -300}).Wide(kit::Center({160, 150}, {200, -200})));
    Node& stage = Dormant();
};

TEST_F(Tutorials, OnlyTheTargetCanBeTappedHoweverOftenItIsShownOrTheWindowTurns) {
    Instantiate(BuildBackground, Scenes::Kept());
    const TutorialView view = View();
    const auto& focus = view.AddFocus();
    view.AddMask();
    view.AddSpeech("Tap the first letter of the word that both pictures show.",
                   kit::Center({900, 220}, {0, 20}).Wide(kit::Center({900, 220}, {400, 100})),
                   SpeechBubble::Tail::Down);
    const auto& arrow = view.AddHand(target);
    // The focus and the mask were added without a target and receive it here.
    view.tutorial.SetTarget_UIElement(target);

    for (const auto& [width, height] : {std::pair{1080, 1920}, {1280, 720}}) {
        Show(view.tutorial);
        RunSeconds(0.6);
        // Turns the window while the tutorial is up, so the mask and the arrow have to follow the
        // target to its other place.
        Resize(width, height);
        RunFrames(3);
        Shot(width > height ? "tutorial-wide" : "tutorial-upright");
        EXPECT_EQ(TapBothKeys(), "T");
        EXPECT_LT(glm::distance(CenterOf(*focus.Mask_RT), CenterOf(target)), 1);
        EXPECT_LT(glm::distance(CenterOf(*arrow.Arrow_RT), CenterOf(target)), 1);
        const Vec2 scale = focus.Mask_RT->Scale();
        // A few frames later the scale must differ, which shows that the focus keeps moving after
        // its entrance.
        RunFrames(7);
        EXPECT_NE(focus.Mask_RT->Scale(), scale);

        view.tutorial.FinishTutorial();
        // Still active right after the call, because the exit has yet to play. Both keys work
        // again when it is over.
        EXPECT_TRUE(Tutorial::IsAnyTutorialActive());
        RunSeconds(0.4);
        EXPECT_FALSE(Tutorial::IsAnyTutorialActive());
        EXPECT_EQ(TapBothKeys(), "TN");
    }
    EXPECT_THAT(completed, ElementsAre("Lesson", "Lesson"));
}

TEST_F(Tutorials, FinishesAskedForDuringTheEntranceOrExitEndThisShowingOnly) {
    const TutorialView view = View();
    view.AddSpeech("Hello", kit::Center({900, 220}));
    Tutorial& tutorial = view.tutorial;
    tutorial.OnTutorialStart.AddUnowned(Note('S'));
    tutorial.OnFinishTutorial.AddUnowned(Note('F'));

    Show(tutorial, Note('a'), Note('w'));
    // A start while already active is refused with a warning, and its callbacks are dropped: no x
    // may ever be heard.
    tutorial.StartTutorial(Note('x'), Note('x'));
    // Asked for during the entrance, so it waits. At 0.35 seconds the entrance has been reported
    // with "a", but nothing of the finish has.
    tutorial.FinishTutorial(Note('1'));
    tutorial.FinishTutorial(Note('2'));
    RunSeconds(0.35);
    EXPECT_EQ(heard, "Sa");
    // Joins the exit that is already running, and starts the tutorial anew from its callback.
    tutorial.FinishTutorial([&] { tutorial.StartTutorial(nullptr, Note('n')); });
    RunSeconds(2);
    // The finish event comes first, then the callback given at the start, then the finish
    // callbacks in the order asked, and last the new start. The old requests do not end that new
    // showing.
    EXPECT_EQ(heard, "SaFw12S");
    EXPECT_TRUE(tutorial.isActive());
    EXPECT_THAT(completed, ElementsAre("Lesson"));
    EXPECT_THAT(reports.Warnings(), ElementsAre(HasSubstr("ya estaba activo")));

    // Ends the showing at once: the finish event and its callback are heard without another frame.
    tutorial.CancelTutorial(true);
    EXPECT_EQ(heard, "SaFw12SFn");
}

TEST_F(Tutorials, OneCancelledInMidTransitionIsWholeWhenShownAgain) {
    const TutorialView view = View();
    auto& arrow = view.AddHand(target);
    arrow.Arrow_RT->SetPivot({0, 1});
    arrow.Arrow_CG->alpha = 0.8F;
    // Keeps the alias from being reported, so the completed list stays empty although the tutorial
    // finishes later.
    view.tutorial.AutoMarkCompleted = false;

    Show(view.tutorial, Note('a'), Note('w'));
    RunFrames(5);
    ASSERT_TRUE(view.tutorial.isAnimating());
    // Cancelling with false runs no callbacks but keeps them. The next showing passes none of its
    // own, and "aw" is heard then.
    view.tutorial.CancelTutorial(false);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(arrow.Arrow_RT->Pivot(), Vec2(0, 1));

    Show(view.tutorial);
    RunSeconds(1);
    // The alpha and scale must be the ones set up before, not the values reached when the entrance
    // was cut off.
    EXPECT_EQ(arrow.Arrow_CG->alpha, 0.8F);
    EXPECT_EQ(arrow.Arrow_RT->Scale(), Vec2(1));
    view.tutorial.FinishTutorial();
    RunSeconds(1);
    EXPECT_EQ(heard, "aw");
    EXPECT_THAT(completed, IsEmpty());
}

TEST_F(Tutorials, PartsThatCannotRunCountAsDone) {
    const TutorialView broken = View();
    // One part is inactive and the other has lost one of its four blockers. Neither can run, and
    // waiting for them would leave the tutorial stuck.
    broken.AddFocus(target).GetNode().SetActive(false);
    broken.AddMask(target).Blockers.pop_back();
    const TutorialView empty = View("Empty");

    Show(broken.tutorial, Note('a'), Note('w'));
    RunFrames(2);
    broken.tutorial.FinishTutorial();
    Show(empty.tutorial, Note('A'), Note('W'));
    // The tutorial without parts calls its finished callback before its entered one, hence W ahead
    // of A.
    EXPECT_EQ(heard, "awWA");
    EXPECT_FALSE(Tutorial::IsAnyTutorialActive());
    EXPECT_THAT(reports.Errors(), ElementsAre(HasSubstr("No hay 4 blockers"), HasSubstr("No hay componentes")));
}

TEST_F(Tutorials, TheFirstOfAnAliasHoldsItUntilEitherIsDisabled) {
    const TutorialView first = View();
    const TutorialView second = View();
    // Both tutorials register as the stage wakes. The first one built gets the alias and the
    // second causes the warning.
    stage.SetActive(true);
    EXPECT_EQ(Tutorial::GetTutorial("Lesson"), &first.tutorial);
    EXPECT_EQ(Tutorial::GetTutorial("lesson"), nullptr);
    EXPECT_THAT(reports.Warnings(), ElementsAre(HasSubstr("Already Existing")));
    second.tutorial.SetEnabled(false);
    EXPECT_FALSE(Tutorial::IsTutorial("Lesson"));
}

TEST_F(Tutorials, TheArrowJumpsBackOrReturnsFaded) {
    const TutorialView view = View();
    auto& arrow = view.AddPointer();
    arrow.InitialPos.Set(neighbour);
    arrow.FinalPos.Set(target);
    arrow.AnimateAlpha = arrow.AnimateScale = false;
    // 0 at the neighbour and 1 at the target: the keys stand 200 apart, at x -200 and 0.
    const auto way = [&] { return (CenterOf(*arrow.Arrow_RT).x - CenterOf(neighbour).x) / 200; };

    Show(view.tutorial);
    RunSeconds(0.5);
    EXPECT_NEAR(way(), 0.5, 0.05);
    RunSeconds(0.55);
    EXPECT_NEAR(way(), 0, 0.05);

    arrow.PingPong = true;
    RunSeconds(1.08);
    EXPECT_NEAR(way(), 0.5, 0.2);
    // Half alpha marks the way back. Full alpha 0.2 seconds later shows that the arrow is heading
    // for the target again.
    EXPECT_EQ(arrow.Arrow_CG->alpha, 0.5F);
    RunSeconds(0.2);
    EXPECT_EQ(arrow.Arrow_CG->alpha, 1);
}

TEST_F(Tutorials, TheFocusCoversATargetOnAnOverlayAtItsShownSize) {
    Node& overlaid = kit::AddNode(Root(), "Overlaid", kit::Center({200, 80}, {130, 250})).SetScale(0.5F);
    const TutorialView view = View();
    auto& focus = view.AddSoftFocus(overlaid);
    focus.Offset_Vector = {20, 10};

    Show(view.tutorial, Note('a'));
    // Heard before any frame has run, so this focus has no entrance to wait for.
    EXPECT_EQ(heard, "a");
    RunFrames();
    EXPECT_LT(glm::distance(CenterOf(*focus.Mask_RT), CenterOf(overlaid)), 0.1F);
    // The target is 200 by 80 at half scale, so 100 by 40, and the offset adds 20 and 10.
    EXPECT_LT(glm::distance(focus.Mask_RT->Size(), Vec2(120, 50)), 0.1F);
    focus.Squared = true;
    RunFrames();
    // Squaring takes the longer side for both, 100 by 100, and the offset is added after that.
    EXPECT_LT(glm::distance(focus.Mask_RT->Size(), Vec2(120, 110)), 0.1F);
}

TEST_F(Tutorials, TheButtonOrTheBackgroundFinishesOnceItHasEntered) {
    const TutorialView view = View();
    view.AddFocus(target);
    view.AddSpeech("Your quests are here.", kit::Center({900, 220}, {0, -600}), SpeechBubble::Tail::Up);
    auto& finish = view.AddFinishButton("<CONTINUE>", kit::Center({520, 150}, {0, 200}));
    finish.ClickOnBackFinishes = false;

    Show(view.tutorial);
    // Called during the entrance and ignored: the tutorial is still active a second later.
    finish.FinishButton();
    RunSeconds(1);
    EXPECT_EQ(TapBothKeys(), "");
    ASSERT_TRUE(view.tutorial.isActive());
    Shot("tutorial-button");
    Tap("FinishTutorial");
    RunSeconds(1);
    EXPECT_FALSE(view.tutorial.isActive());

    finish.ClickOnBackFinishes = true;
    Show(view.tutorial);
    RunSeconds(1);
    // The first tap goes to the background and ends the tutorial. By the second tap the exit is
    // over, so the neighbour hears it.
    EXPECT_EQ(TapBothKeys(), "N");
}

TEST_F(Tutorials, ATapAnywhereCountsAndGoesThroughOnlyAfterTheEntrance) {
    const TutorialView view = View();
    view.AddSpeech("Hello", kit::Top({900, 220}));
    view.AddFinishOnTap();
    view.AddBlock();

    Show(view.tutorial, nullptr, Note('w'));
    // Too early to count, and the block keeps it from the key as well.
    Tap(target);
    RunSeconds(1);
    EXPECT_EQ(heard, "");
    hand.Press(CenterOf(target));
    // Held long enough for the exit to end. The release then completes the tap on the key, so "w"
    // comes before "T".
    RunSeconds(1);
    hand.Release();
    RunSeconds(0.5);
    EXPECT_EQ(heard, "wT");
}

}  // namespace
}  // namespace corvel
