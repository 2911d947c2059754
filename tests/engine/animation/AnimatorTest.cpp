/*
 * Plays clips on one node and checks the values they write, the events they fire and the
 * transitions between states. Frames are given exact lengths where the arithmetic matters.
 * Callbacks made by Note append letters to one string, so the order and number of events can be
 * compared at a glance.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace corvel {
namespace {

class AnimatorTest : public EngineTest {
protected:
    Action Note(char letter) {
        return [this, letter] { heard += letter; };
    }

    // Has to stay above animator, whose initializer uses it.
    Node& node = Scenes::Kept().AddChild("animated");
    Animator& animator = node.Add<Animator>();
    std::string heard;
};

TEST_F(AnimatorTest, LandsOnTheEndValueAndThenLeavesThePropertyAlone) {
    animator.AddState("grow", 0.5F).Scale(node, 0.1F, 0.7F, Ease::Linear);
    // Speed 2 makes the frame of 0.125 seconds cover 0.25 of the clip, which is half of it: 0.1 +
    // 0.6 / 2 = 0.4. The clip's own length stays 0.5.
    animator.SetSpeed(2);
    animator.Play("grow");
    EXPECT_EQ(animator.CurrentClip()->Length(), 0.5F);
    // The start value is written by Play itself, before any frame.
    EXPECT_EQ(node.Scale().x, 0.1F);

    Engine::RunFrame(0.125);
    EXPECT_FLOAT_EQ(node.Scale().x, 0.4F);
    Engine::RunFrame(0.2);
    // The clip time is now 0.65, past the end, and the value must be the end value exactly, not
    // one beyond it.
    EXPECT_EQ(node.Scale().x, 0.7F);

    // A finished clip no longer writes, so a value set by other code stays.
    node.SetScale(3);
    RunFrames(2);
    EXPECT_EQ(node.Scale().x, 3);
}

TEST_F(AnimatorTest, EventsFireOnceAndInOrderHoweverLongTheFrames) {
    animator.realTime = true;
    // Scaled time stands still, so only an animator on real time gets anywhere here.
    Time::SetScale(0);
    // Events are added last to first, yet they have to fire by their time.
    animator.AddState("intro", 1).OnEnd(Note('c')).Event(0.5F, Note('b')).Event(0, Note('a'));
    animator.AddState("loop", 1).Loop().OnEnter(Note('>')).Event(0, Note('x')).OnEnd(Note('y'));
    animator.AddTransition("intro", "loop").AtEnd();

    // In 3.5 seconds the intro takes one and gives "abc"; entering the loop gives '>', then x and
    // y mark the start and end of two full rounds, and a last x starts the third. A single frame
    // of 3.5 seconds must give the same as a thousand short ones.
    for (const int frames : {1, 7, 14, 1000}) {
        heard.clear();
        animator.Play("intro");
        for (int i = 0; i < frames; ++i) Engine::RunFrame(3.5 / frames);
        EXPECT_EQ(heard, "abc>xyxyx") << frames << " frames";
    }
}

TEST_F(AnimatorTest, FlagsSetTogetherChooseTheFirstTransitionThatHolds) {
    for (const char* state : {"closed", "open", "opening", "leaving"}) animator.AddState(state, 1);
    animator.StartIn("closed");
    animator.AddTransition("closed", "open").When("Open").When("Instant");
    animator.AddTransition("closed", "opening").When("Open");
    animator.AddTransition("open", "leaving").When("Open", false).AtEnd();

    // Both flags are set before a frame runs. The transition to "open" comes first and needs both;
    // a choice made for good at the first SetBool would be "opening".
    animator.SetBool("Open", true);
    animator.SetBool("Instant", true);
    EXPECT_EQ(animator.NextClip()->Name(), "open");
    RunFrames();
    // Leaving needs the flag to be false and the clip to have ended, so at 0.9 seconds it still
    // holds and at 1.1 it has moved on.
    animator.SetBool("Open", false);
    RunSeconds(0.9);
    EXPECT_TRUE(animator.IsInState("open"));
    RunSeconds(0.2);
    EXPECT_TRUE(animator.IsInState("leaving"));
}

TEST_F(AnimatorTest, AClipLeftEarlyLandsButDoesNotFireWhatLayAhead) {
    node.SetAnchoredPosition({40, 5});
    // The keys are offsets from where the node stands. A quarter second in, half of the way to 30
    // is done, so x is 40 + 15 = 55.
    animator.AddState("shake", 1).Nudge(node, {{0, {0, 0}}, {0.5F, {30, 0}}, {1, {0, 0}}}).OnEnd(Note('!'));
    animator.AddState("none");
    animator.Play("shake");
    Engine::RunFrame(0.25);
    EXPECT_EQ(node.AnchoredPosition(), Vec2(55, 5));

    // A position written while the clip runs becomes the new base. Leaving early must end at 100,
    // neither back at 40 nor at 85 with the offset taken off.
    node.SetAnchoredPosition({100, 5});
    RunFrames();
    animator.Play("none");
    // Runs past the point where the clip would have ended, to show that its end event is gone.
    RunSeconds(2);
    EXPECT_NEAR(node.AnchoredPosition().x, 100, 1e-4);
    EXPECT_EQ(heard, "");
}

TEST_F(AnimatorTest, SwitchedOffByItsOwnEventItStartsAfreshWhenSwitchedOn) {
    animator.AddState("hidden").Scale(node, 0, 0);
    animator.AddState("enter", 0.1F).Scale(node, 0, 1).Event(0.05F, [&] { node.SetActive(false); }).OnEnd(Note('!'));
    animator.StartIn("hidden").SwitchBy("active", "enter", "hidden");
    animator.SetBool("active", true);
    // One frame passes both the event at 0.05 and the end at 0.1. The event switches the node off,
    // so the end must not fire any more.
    Engine::RunFrame(0.3);
    // Has no lasting effect, since the node is switched off and starts afresh later.
    animator.Play("enter");

    node.SetActive(true);
    EXPECT_EQ(node.Scale().x, 0);
    RunSeconds(1);
    // The flag was cleared along with the state; had it stayed true, "enter" would have played
    // again.
    EXPECT_TRUE(animator.IsInState("hidden"));
    EXPECT_EQ(heard, "");
}

TEST_F(AnimatorTest, GoesOnPastALostTargetAndAFailingEvent) {
    Node& child = node.AddChild("gone");
    animator.AddState("play", 0.2F)
        .Rotate(child, 0, 90)
        .Event(0.1F, [] { throw std::runtime_error("broken"); })
        .OnEnd(Note('!'));
    animator.Play("play");
    // The clip still has a rotation for this node. That track is passed over, and the failing
    // event is reported, but neither keeps the clip from reaching its end.
    child.Destroy();
    RunSeconds(1);
    EXPECT_EQ(heard, "!");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(AnimatorTest, TransitionsThatChaseEachOtherAreReportedInsteadOfHanging) {
    animator.AddState("a");
    animator.AddState("b");
    // Neither transition has a condition, so each state would be left at once. One error is
    // expected, and the frame must return.
    animator.AddTransition("a", "b");
    animator.AddTransition("b", "a");
    animator.Play("a");
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("circle")));
}

}  // namespace
}  // namespace corvel
