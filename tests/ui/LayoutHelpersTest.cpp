/*
 * Checks the widgets that place, size or scale nodes by comparing them with positions worked out
 * by hand. Every test works on one group of 400 by 400, whose children's positions are measured
 * from its middle, so its edges lie at 200. Some widgets are called directly, while others act
 * when frames run or when their node is enabled.
 */
#include "engine/draw/Screen.h"
#include "engine/layout/LayoutElement.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/CanvasChecker.h"
#include "ui/widgets/CanvasRescaler.h"
#include "ui/widgets/GridScale.h"
#include "ui/widgets/UICapsuleScalerMover.h"
#include "ui/widgets/UIRadialLayout.h"

namespace corvel {
namespace {

class LayoutHelpers : public EngineTest {
protected:
    void AddChildren(int count) {
        for (int i = 0; i < count; ++i) node.AddChild("child");
    }

    void ExpectAt(size_t child, Vec2 position) const {
        const Vec2 found = node.Child(child)->LocalPosition();
        // The distance leaves room for rounding in the sines and cosines.
        EXPECT_LT(glm::distance(found, position), 1e-3) << "child " << child << " is at " << found.x << ", " << found.y;
    }

    Node& node = Scenes::Kept().AddChild("group").SetSize({400, 400});
};

TEST_F(LayoutHelpers, ARadialLayoutSpreadsItsChildrenOverItsArc) {
    struct Case {
        float minAngle, maxAngle;
        bool clockwise;
        float first, step;
    };
    AddChildren(4);
    // Neither this child nor the next may take a place on the arc. The four before them keep the
    // indexes 0 to 3.
    node.AddChild("off").SetActive(false);
    node.AddChild("ignored").Add<LayoutElement>().SetIgnoresLayout(true);
    auto& wheel = node.Add<UIRadialLayout>();
    wheel.radius = 100;
    wheel.expandChildWidth = true;

    // The steps are the arc less a quarter turn, 360 / 4, shared among three gaps: (360 - 90) / 3
    // = 90, (180 - 90) / 3 = 30 and (330 - 90) / 3 = 80, which is negative when clockwise.
    for (const Case& arc : {Case{0, 360, false, 0, 90}, {0, 180, false, 0, 30}, {30, 360, true, 30, -80}}) {
        wheel.minAngle = arc.minAngle;
        wheel.maxAngle = arc.maxAngle;
        wheel.clockwise = arc.clockwise;
        wheel.CalculateRadial();
        for (int i = 0; i < 4; ++i) ExpectAt(i, 100.F * Direction(arc.first + arc.step * static_cast<float>(i)));
        // The width follows the size of the step, so -80 gives 80, while the height stays 100.
        EXPECT_EQ(node.Child(0)->Size(), Vec2(std::abs(arc.step), 100));
    }
}

TEST_F(LayoutHelpers, ARadialLayoutKeepsChildrenInsideAndSizesThemByTheirNumber) {
    auto& wheel = node.Add<UIRadialLayout>();
    wheel.RadiusRelative = UIRadialLayout_RelativeRadiosToParent::RelativeToWidth;
    wheel.relativeRadiusFactor = 1;
    AddChildren(1);
    RunFrames();
    // Half the group's width less half the child's: 200 - 50 = 150.
    ExpectAt(0, {150, 0});

    wheel.SetStartAngle(90);
    // A new start angle alone moves nothing. The child turns to the top only with the custom
    // rebuild below.
    ExpectAt(0, {150, 0});
    wheel.SetCustomRebuild(true);
    ExpectAt(0, {0, 150});

    wheel.childHeightRelativeToParent = true;
    AddChildren(4);
    RunFrames();
    // Five children share the height, hence the 0.2: 1.4 * 400 / 5 = 112. Half of that, 56, is
    // what keeps the first child inside the edge.
    EXPECT_FLOAT_EQ(node.Child(4)->Size().y, 1.4F * 400 * 0.2F);
    ExpectAt(0, {0, 200 - 56});
}

TEST_F(LayoutHelpers, AScalingGridKeepsItsChildrensSizeAndCopesWithNoChildrenOrColumns) {
    auto& grid = node.Add<GridScale>(Vec2(50));
    grid.SetConstraint(GridConstraint::FixedColumnCount, 0).SetChildAlignment(Alignment::UpperLeft);
    // Runs once with no children at all before any are added.
    RunFrames();
    AddChildren(2);
    RunFrames();
    ExpectAt(0, {-175, 175});
    // One cell of 50 below the first, so zero columns act as one. The first lies half a cell in
    // from the corner: -200 + 25 = -175.
    ExpectAt(1, {-175, 125});
    EXPECT_EQ(node.Child(1)->Size(), Vec2(100));
    EXPECT_EQ(node.Child(1)->Scale(), Vec2(0.5F));
}

TEST_F(LayoutHelpers, TheScreenFittersActEachTimeThatTheyAreEnabled) {
    Screen::SetSize({1080, 2340});
    node.SetSize({1000, 468}).Add<CanvasChecker>();
    // The height is kept and the width takes the screen's shape: 468 * 1080 / 2340 = 216.
    EXPECT_EQ(node.Size(), Vec2(216, 468));

    node.Add<UICapsuleScalerMover>();
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(node.AnchoredPosition(), Vec2(0, 210));

    Node& screen = Scenes::Kept().AddChild("screen");
    auto& canvas = screen.Add<Canvas>();
    canvas.SetScaler({.mode = CanvasScaler::Mode::ConstantPixels, .scaleFactor = 7});
    // Set after Add has already enabled the widget, so it counts only from the next enabling. The
    // factor is 1 until then, and 2340 / 1920 = 1.21875 afterwards.
    screen.Add<CanvasRescaler>().isVertical = true;
    EXPECT_EQ(canvas.ScaleFactor(), 1);
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_EQ(canvas.ScaleFactor(), 1.21875F);
}

}  // namespace
}  // namespace corvel
