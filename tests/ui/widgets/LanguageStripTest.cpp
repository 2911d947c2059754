/*
 * Checks the pieces of a language strip: centring a scroll view on an item, weighing items by
 * their distance from the middle, and a slate that changes width and scale. Each test builds its
 * nodes by hand and compares the resulting positions, weights or bounds.
 */
#include "engine/scene/Scenes.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/LangSlate.h"
#include "ui/widgets/ScrollRectEnsureVisible.h"

namespace corvel {
namespace {

using LanguageStrip = EngineTest;

TEST_F(LanguageStrip, CentresFromAnyPositionAndWeighsTheInnerItems) {
    Node& window = Scenes::AddNode("Window").SetSize({200, 100}).SetLocalPosition({70, 30});
    Node& content = ScrollView::AddHorizontal(window).content->SetSize({500, 100});
    for (const float x : {50, 150, 250, 350, 450})
        content.AddChild("Item").SetAnchor({0, 0.5F}).SetAnchoredPosition({x, 20});
    auto& centring = window.Add<ScrollRectEnsureVisible>();
    centring._MaskTransform = window;
    centring._LockX = false;
    centring._LockY = true;
    centring.alphaMaskSize = 200;
    centring.Curve = {{0, 0.2F}, {1, 1}};

    // The second call comes before any frame has run, and its item is the one that must end up
    // centred.
    centring.CenterOnItem(*content.Child(1));
    centring.CenterOnItem(*content.Child(3));
    RunSeconds(0.5);

    // Only x is centred, on the window's 70. With y locked, the item keeps its offset of 20 above
    // the window's 30.
    EXPECT_EQ(content.Child(3)->WorldPosition(), Vec2(70, 50));
    std::map<int, float> weights;
    centring.CheckAlpha([&](int index, Node&, float weight) { weights[index] = weight; });
    // Item 2 is 100 from the middle, half of the mask size, and the curve gives 0.2 + 0.8 × 0.5 =
    // 0.6. Item 4 is just as near, but the first and last items are left out.
    EXPECT_THAT(weights, testing::ElementsAre(testing::Pair(1, 0.2F), testing::Pair(2, testing::FloatEq(0.6F)),
                                              testing::Pair(3, 1)));
}

TEST_F(LanguageStrip, AHiddenSlateStillWidensAndFoldsAboutItsEdge) {
    Node& node = Scenes::AddNode("Slate");
    auto& slate = node.Add<LangSlate>();
    slate.myLE = node.Add<LayoutElement>();
    slate.MainRT = node.AddChild("Main");
    slate.ActiveGO = slate.MainRT->AddChild("Active");
    slate.InactiveGO = slate.MainRT->AddChild("Inactive");

    slate.ForceDeactivateAll(true);
    // While both halves are forced off, the new state still sets the width and is remembered:
    // lifting the force shows the active half without another SetTo.
    slate.SetTo(true);
    EXPECT_FALSE(slate.ActiveGO->IsActive() || slate.InactiveGO->IsActive());
    EXPECT_EQ(slate.myLE->Preferred(Axis::Horizontal), 350);
    slate.ForceDeactivateAll(false);
    EXPECT_TRUE(slate.ActiveGO->IsActive());

    slate.SetXPivot(1);
    slate.SetScale(0.5F);
    slate.FixMain();
    // The width of 350 at half scale gives 175.
    EXPECT_EQ(slate.MainRT->WorldBounds(), (Rect{{0, -50}, {175, 50}}));
}

}  // namespace
}  // namespace corvel
