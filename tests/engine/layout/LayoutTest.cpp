/*
 * Checks the sizes and places that layout groups give to their children. Each test builds a tree
 * under one root of 400 by 100, lets the layout settle by running frames or by flushing it, and
 * compares the boxes of the children as measured from the top left corner. Later steps change the
 * same tree, so they also show that a change alone is enough to bring about a new layout.
 */
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayout.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LinearLayout.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;

/// Left, top, width and height, from the parent's top left corner.
using Box = std::array<float, 4>;

std::vector<Box> Boxes(const Node& parent) {
    std::vector<Box> boxes;
    for (const Node& child : parent.Children()) {
        const Vec2 position = child.LocalPosition();
        const Rect rect = child.LocalRect();
        // Positions refer to pivots and y points up, so the rectangle of each child is added and
        // the vertical axis is turned over. For a child of 100 by 40 with its pivot at the top
        // left, the rectangle runs from (0, -40) to (100, 0), and its top is the parent's upper
        // edge less position.y.
        boxes.push_back({position.x + rect.min.x - parent.LocalRect().min.x,
                         parent.LocalRect().max.y - position.y - rect.max.y, rect.Width(), rect.Height()});
    }
    return boxes;
}

class CountingLayout : public HorizontalLayout {
public:
    int rebuilds = 0;

    void Arrange(Axis axis) override {
        // Arrange runs once for each axis, so counting one of them gives the number of rebuilds.
        rebuilds += axis == Axis::Horizontal ? 1 : 0;
        HorizontalLayout::Arrange(axis);
    }
};

class LayoutTest : public EngineTest {
protected:
    Node& AddBox(Vec2 size) { return root.AddChild("Box").SetSize(size); }
    LayoutElement& AddElement() { return AddBox({1, 50}).Add<LayoutElement>(); }

    Node& root = Scenes::AddNode("Root").SetSize({400, 100});
};

TEST_F(LayoutTest, RowKeepsPlainSizesAndAlignsWithinItsPadding) {
    auto& row = root.Add<HorizontalLayout>(10);
    row.SetPadding({.left = 30, .right = 10, .top = 20});
    AddBox({100, 40}).SetPivot({0, 1});
    AddBox({50, 60});

    RunFrames();
    // The children take 100 + 10 + 50 = 160 of the 400 - 30 - 10 = 360 inside the padding, so they
    // start at 30 + 200 / 2 = 130. Upwards 80 is left under the top padding, which puts the first
    // at 20 + (80 - 40) / 2 = 40. The pivot that was set must not matter.
    EXPECT_THAT(Boxes(root), ElementsAre(Box{130, 40, 100, 40}, Box{240, 30, 50, 60}));

    row.SetChildAlignment(Alignment::LowerRight);
    RunFrames();
    EXPECT_THAT(Boxes(root), ElementsAre(Box{230, 60, 100, 40}, Box{340, 40, 50, 60}));
}

TEST_F(LayoutTest, RowSharesRoomFromMinimumThroughPreferredToFlexible) {
    root.Add<HorizontalLayout>().SetChildAlignment(Alignment::UpperLeft);
    AddElement().SetMin(Axis::Horizontal, 50).SetPreferred(Axis::Horizontal, 150).SetFlexible(Axis::Horizontal, 1);
    AddElement().SetPreferred(Axis::Horizontal, 50).SetFlexible(Axis::Horizontal, 3);

    // With 20 the minimum of 50 still holds and the row overflows. With 125 each gets half the way
    // from minimum to preferred, 50 + 50 and 0 + 25. With 600 the 400 left over are shared 1 to 3,
    // which gives 150 + 100 and 50 + 300.
    for (const auto [room, first, second] : {std::array{20.F, 50.F, 0.F}, {125, 100, 25}, {600, 250, 350}}) {
        root.SetSize({room, 100});
        Layout::Flush();
        EXPECT_THAT(Boxes(root), ElementsAre(Box{0, 0, first, 50}, Box{first, 0, second, 50})) << room;
    }
}

TEST_F(LayoutTest, ExpandedChildrenFillTheGroupAndShrinkWithIt) {
    root.Add<VerticalLayout>(20).SetChildSizes(ChildSize::Expanded, ChildSize::Expanded);
    AddBox({10, 10});
    AddBox({900, 900});
    RunFrames();
    root.SetSize({200, 60});
    RunFrames();
    // The spacing of 20 leaves 40 of the 60 in height, shared equally. The children's own sizes of
    // 10 and 900 count for nothing.
    EXPECT_THAT(Boxes(root), ElementsAre(Box{0, 0, 200, 20}, Box{0, 40, 200, 20}));
}

TEST_F(LayoutTest, FittedColumnFollowsEveryKindOfChangeBelowIt) {
    root.Add<VerticalLayout>(10);
    root.Add<ContentSizeFitter>();
    Node& row = root.AddChild("Row");
    row.Add<HorizontalLayout>(5);
    auto& cell = row.AddChild("Cell").Add<LayoutElement>().SetPreferredSize({30, 30});
    Node& plain = row.AddChild("Plain").SetSize({20, 20});
    Node& footer = AddBox({10, 40});
    const auto settled = [this] {
        Layout::Flush();
        return root.Size();
    };

    // The row is 30 + 5 + 20 = 55 wide and 30 high, and the column adds the spacing of 10 and the
    // footer of 40 to make 80.
    EXPECT_EQ(settled(), Vec2(55, 80));
    cell.SetMinSize({60, 60});
    EXPECT_EQ(settled(), Vec2(85, 110));
    plain.SetSize({40, 20});
    EXPECT_EQ(settled(), Vec2(105, 110));
    cell.SetIgnoresLayout(true);
    // A cell that is ignored takes its spacing with it, so the row is as wide as the plain node
    // alone.
    EXPECT_EQ(settled(), Vec2(40, 70));
    footer.SetActive(false);
    EXPECT_EQ(settled(), Vec2(40, 20));
    plain.Destroy();
    RunFrames();
    EXPECT_EQ(root.Size(), Vec2(0, 0));
}

TEST_F(LayoutTest, LaysOutOnlyWhatChangedAndOnlyOnce) {
    auto& changed = AddBox({100, 100}).Add<CountingLayout>();
    auto& untouched = AddBox({100, 100}).Add<CountingLayout>();
    auto& element = changed.GetNode().AddChild("Cell").Add<LayoutElement>();
    RunFrames(3);

    element.SetPreferredSize({10, 10}).SetMinSize({20, 20});
    untouched.GetNode().SetAnchoredPosition({5, 5}).SetScale(2);
    RunFrames(3);
    // One rebuild is the first layout and the other covers both changes to the element, which came
    // before the same frame. Moving or scaling a group leaves the inside of it as it was.
    EXPECT_EQ(changed.rebuilds, 2);
    EXPECT_EQ(untouched.rebuilds, 1);
}

TEST_F(LayoutTest, ForcedRebuildReachesANodeThatIsSwitchedOff) {
    root.SetActive(false);
    root.Add<HorizontalLayout>();
    root.Add<ContentSizeFitter>(SizeFit::Preferred, SizeFit::Unconstrained);
    AddBox({70, 10});
    // The call works at once, without a frame, on a node that is not active. Only the width
    // follows the content, so the height stays at 100.
    Layout::RebuildNow(root);
    EXPECT_EQ(root.Size(), Vec2(70, 100));
}

TEST_F(LayoutTest, GridWrapsToItsWidthOrFollowsItsConstraint) {
    auto& grid = root.Add<GridLayout>(Vec2(150, 20), Vec2(10, 5));
    root.Add<ContentSizeFitter>(SizeFit::Unconstrained, SizeFit::Preferred);
    for (int i = 0; i < 3; ++i) AddBox({1, 1});

    RunFrames();
    EXPECT_EQ(root.Size().y, 45);
    // Two columns take 150 + 10 + 150 = 310 of the 400, and a third would need 470. The block is
    // centred, so it starts at (400 - 310) / 2 = 45, and two rows make 20 + 5 + 20 = 45 in height.
    EXPECT_THAT(Boxes(root), ElementsAre(Box{45, 0, 150, 20}, Box{205, 0, 150, 20}, Box{45, 25, 150, 20}));

    grid.SetConstraint(GridConstraint::FixedRowCount, 2).SetStart(Corner::LowerRight, Axis::Vertical);
    RunFrames();
    // Cells now fill a column of two from the bottom right upwards before the next column starts
    // to its left.
    EXPECT_THAT(Boxes(root), ElementsAre(Box{205, 25, 150, 20}, Box{205, 0, 150, 20}, Box{45, 25, 150, 20}));
}

}  // namespace
}  // namespace corvel
