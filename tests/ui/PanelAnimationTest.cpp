/*
 * Checks when a panel's enter and exit animations run and when their callbacks are called. Each
 * test writes letters or words into a string as callbacks arrive, so one comparison covers both
 * their order and their number.
 */
#include "engine/scene/Scenes.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/Template_Animation_UIPanel.h"

namespace corvel {
namespace {

using PanelAnimation = EngineTest;

TEST_F(PanelAnimation, EntersOnceSwitchedOnAndRunsEachCallbackOnceEvenOneAddedMeanwhile) {
    std::string heard;
    const auto note = [&heard](char letter) { return [&heard, letter] { heard += letter; }; };
    Node& node = Scenes::Kept().AddChild("panel");
    auto& animator = node.AddChild("body").Add<Animator>();
    auto& panel = node.Add<Template_Animation_UIPanel>();
    panel.UseClips(animator.AddState("enter", 1), animator.AddState("exit", 1));
    // At double speed a clip of one second takes half a second, so the 0.55 seconds below are
    // enough for one.
    panel.AnimatorSpeed = 2;
    panel.OnAnimationEnds.AddUnowned(note('.'));

    node.SetActive(false);
    panel.StartEnterAnimation(note('a'));
    // This callback asks for another entrance while the callbacks are being run. Its 'b' must wait
    // for the next entrance and not join the current one.
    panel.StartEnterAnimation([&] { panel.StartEnterAnimation(note('b')); });
    RunSeconds(1);
    // A panel that is switched off keeps its requests but does not play them.
    EXPECT_EQ(heard, "");
    node.SetActive(true);
    RunSeconds(0.55);
    EXPECT_EQ(heard, "a.");

    panel.StartExitAnimation([&] {
        heard += 'x';
        panel.StartEnterAnimation();
    });
    RunSeconds(2);
    // The exit adds "x." and starts an entrance, whose end adds the waiting "b.". The 'a' is not
    // heard again.
    EXPECT_EQ(heard, "a.x.b.");
}

TEST_F(PanelAnimation, OfTwoOppositeRequestsInOneFrameTheLaterIsAnswered) {
    std::string heard;
    Node& node = Scenes::Kept().AddChild("panel");
    auto& animator = node.Add<Animator>();
    auto& panel = node.Add<Template_Animation_UIPanel>();
    panel.UseClips(animator.AddState("enter", 1), animator.AddState("exit", 1));

    panel.StartEnterAnimation();
    // Replaces the entrance asked for just above, in the same frame.
    panel.StartExitAnimation([&] { heard += "out "; });
    // Slightly longer than the one-second clip, so each animation ends before the next request.
    RunSeconds(1.1);
    panel.StartEnterAnimation();
    RunSeconds(1.1);
    panel.StartExitAnimation();
    panel.StartEnterAnimation([&] { heard += "in"; });
    RunSeconds(1.1);
    EXPECT_EQ(heard, "out in");
}

TEST_F(PanelAnimation, ReportsAMissingAnimator) {
    const CapturedReports reports;
    // The node has no Animator, and the request must lead to a report.
    Scenes::Kept().AddChild("panel").Add<Template_Animation_UIPanel>().StartExitAnimation();
    EXPECT_THAT(reports.Errors(), testing::Contains("Template_Animation_UIPanel: ANIMATOR NOT FOUND"));
}

}  // namespace
}  // namespace corvel
