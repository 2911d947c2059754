/*
 * Checks screen fades on a running engine, with and without an opaque cover standing in for the
 * opacity group. The fixture builds a board with an OpacityGroup and a FadeCanvas driving it.
 * Tests start fades, let simulated time pass with RunSeconds, then compare alphas, node activity
 * and the number of end callbacks in `ends`.
 */
#include "engine/base/Time.h"
#include "engine/draw/Shape.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/FadeCanvas.h"
#include "ui/widgets/FakeFadeCanvas.h"
#include "ui/widgets/FakeFadePopUp.h"
#include "ui/widgets/GraphicDisabler.h"

namespace corvel {
namespace {

class Fade : public EngineTest {
protected:
    // The members below are initialised first, in their declared order, so `group` needs `board`
    // above it. The group is assigned before the first frames run.
    Fade() {
        layer.myCG = group;
        RunFrames();
    }

    template <class T>
    static T& AddCovered() {
        auto& fader = Scenes::AddNode("Covered").Add<T>();
        fader.FakeBackground = fader.GetNode().AddChild("Cover").template Add<Shape>();
        return fader;
    }

    // The BuildScope stays open until the function returns, so the cover, the singleton flag and
    // the list of objects are set within it.
    FakeFadeCanvas& AddFakeCanvas() {
        const BuildScope scope;
        auto& fake = AddCovered<FakeFadeCanvas>();
        fake.isSingleton = true;
        fake.objetsToDisable = {board};
        return fake;
    }

    Node& board = Scenes::AddNode("Board");
    OpacityGroup& group = board.Add<OpacityGroup>();
    FadeCanvas& layer = Scenes::AddNode("Fade").Add<FadeCanvas>();
    int ends = 0;
    Action count = [this] { ++ends; };
};

TEST_F(Fade, RunsInGameTimeAfterItsWaitAndLandsExactly) {
    // The ends are clamped before the fade is interpolated. Halfway through, 0 to 1 gives the
    // expected 0.5, whereas -3 to 7 would already be at 2.
    layer.WaitAndFadeTo(-3, 7, 0.5F, 0.5F, count);
    RunSeconds(0.45);
    EXPECT_EQ(group.alpha, 1);
    RunSeconds(0.3);
    EXPECT_NEAR(group.alpha, 0.5, 0.05);

    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_NEAR(group.alpha, 0.5, 0.1);
    Time::SetScale(1);
    RunSeconds(0.4);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(Fade, FadesDoNotCancelEachOther) {
    // A duration of zero ends within the call, so the callback has counted before any frame runs.
    layer.FadeTo(1, 0.4F, 0, count);
    EXPECT_EQ(ends, 1);
    layer.FadeTo(1, 0, 0.4F, count, true);
    EXPECT_EQ(group.alpha, 0.4F);
    // Both fades run on together. This one ends after 0.2 s and the earlier one after 0.4 s, so
    // the earlier one writes last and leaves 0, and both callbacks count.
    layer.FadeTo(0, 1, 0.2F, count);
    RunSeconds(0.5);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_EQ(ends, 3);
}

TEST_F(Fade, ACoverStandsInAndSwitchesOffWhatItHides) {
    layer.UseFakeInstead = true;
    const FakeFadeCanvas& fake = AddFakeCanvas();
    const Node& cover = fake.FakeBackground->GetNode();
    layer.FadeTo(1, 0, 0.2F, count);
    RunSeconds(0.3);
    EXPECT_EQ(group.alpha, 1);
    // The cover's alpha is one minus the layer's: fading the layer to 0 makes the cover opaque,
    // and 0.25 below gives 0.75.
    EXPECT_EQ(fake.alpha(), 1);
    EXPECT_FALSE(board.IsActive());

    layer.FadeTo(0, 1, 0.2F, count);
    EXPECT_TRUE(board.IsActive());
    RunSeconds(0.3);
    EXPECT_FALSE(cover.IsActive());
    EXPECT_EQ(ends, 2);

    layer.SetAlpha(0.25F);
    EXPECT_TRUE(cover.IsActive());
    EXPECT_EQ(fake.alpha(), 0.75F);
}

TEST_F(Fade, APopUpIsUncoveredOnlyOnceTheScreenIsCovered) {
    const FakeFadeCanvas& fake = AddFakeCanvas();
    auto& popUp = AddCovered<FakeFadePopUp>();
    popUp.myCG = popUp.GetNode().Add<OpacityGroup>();
    float coverAtEnd = -1;
    // The 0.5 s apply to each of two stages. The screen's cover closes first, then the pop-up's
    // own cover opens, so at 0.75 s that one is halfway, at 0.5.
    popUp.FadeTo(0, 1, 0.5F, true, [&](float alpha) { coverAtEnd = alpha; });
    RunSeconds(0.4);
    EXPECT_EQ(popUp.myCG->alpha, 0);
    RunSeconds(0.35);
    EXPECT_EQ(fake.alpha(), 1);
    EXPECT_EQ(popUp.myCG->alpha, 1);
    EXPECT_NEAR(popUp.alpha(), 0.5, 0.1);
    RunSeconds(0.4);
    EXPECT_EQ(coverAtEnd, 0);

    popUp.FadeTo(1, 0, 0, false);
    EXPECT_TRUE(popUp.alpha() == 1 && popUp.FakeBackground->catchesHits);
}

TEST_F(Fade, TheDisablerSwitchesItsGraphicsOffAndOnAgain) {
    const auto& shape = board.AddChild("Shape").Add<Shape>();
    board.Add<GraphicDisabler>();
    // Off comes first, so that the check for on sees a real change.
    for (const bool on : {false, true}) {
        GraphicDisabler::i()->SetGraphics(on);
        EXPECT_EQ(shape.IsEnabled(), on);
    }
}

}  // namespace
}  // namespace corvel
