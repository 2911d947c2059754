/*
 * Checks where canvases and their graphics lie on the screen, in what order they stack and which
 * graphic a point hits. The tests build small trees on the 200 by 200 screen of the fixture, then
 * ask for bounds, for the placed graphics from the lowest to the topmost, or for the topmost one
 * that catches hits at a pixel.
 */
#include "engine/draw/ClipMask.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/InverseMask.h"
#include "engine/draw/OpacityGroup.h"
#include "tests/engine/draw/DrawTest.h"

namespace corvel {
namespace {

using Canvases = DrawTest;
using Hits = DrawTest;

constexpr Vec2 middle{100, 100};

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01F;
}

TEST_F(Canvases, HoldTheReferenceSizeOnAnyScreen) {
    const Node& node = Scenes::AddNode("Scaled").Add<Canvas>().GetNode();
    // The smaller of the two ratios to the reference of 1080 by 1920 sets the scale, so one side
    // keeps its reference length and the other gains units. For 900 by 2100 that is 900 / 1080,
    // which makes the height 2100 * 1080 / 900 = 2520. On a wide screen the reference is turned to
    // 1920 by 1080.
    const std::pair<Vec2, Vec2> cases[] = {{{540, 960}, {1080, 1920}},
                                           {{900, 2100}, {1080, 2520}},
                                           {{600, 800}, {1440, 1920}},
                                           {{2100, 900}, {2520, 1080}}};
    for (const auto& [screen, units] : cases) {
        Screen::SetSize(screen);
        EXPECT_THAT(node.Size(), IsNear(units));
        EXPECT_THAT(node.WorldBounds().max, IsNear(screen));
    }
}

TEST_F(Canvases, ACameraCarriesItsCanvasAndMovesOverTheWorld) {
    auto& camera = Scenes::AddNode("Camera").Add<Camera>();
    Canvas& carried = AddCanvas(CanvasMode::Camera);
    carried.SetCamera(camera);
    Shape& landmark = AddBox(AddCanvas(CanvasMode::World).GetNode());
    landmark.GetNode().SetSize({1, 1}).SetWorldPosition({30, 0});
    EXPECT_THAT(carried.GetNode().WorldBounds().max, IsNear(Vec2(5, 5)));
    EXPECT_EQ(TopmostGraphicAt(middle), nullptr);

    camera.GetNode().SetWorldPosition({29, 0});
    // The view is now 4 units high on 200 pixels, so a unit is 50 pixels. The landmark is one unit
    // right of the camera, which puts its middle at 100 + 50 = 150 and its left edge at 125.
    camera.halfHeight = 2;

    EXPECT_EQ(TopmostGraphicAt({150, 100}), &landmark);
    EXPECT_THAT(Canvas::ScreenRect(landmark.GetNode()).min, IsNear(Vec2(125, 75)));
    EXPECT_THAT(Canvas::ScreenToLocal(landmark.GetNode(), {175, 100}), IsNear(Vec2(0.5F, 0)));
    EXPECT_THAT(Canvas::ScreenRect(carried.GetNode()).max, IsNear(Screen::Size()));
    EXPECT_THAT(camera.ViewportToWorld({1, 0}), IsNear(Vec2(31, -2)));
}

TEST_F(Canvases, StackByCameraThenSortOrderThenTree) {
    auto& main = Scenes::AddNode("Main").Add<Camera>();
    auto& popups = Scenes::AddNode("Popups").Add<Camera>();
    popups.depth = 1;
    const auto under = [](Camera& camera, int order) -> Node& {
        Canvas& canvas = AddCanvas(CanvasMode::Camera, order);
        canvas.SetCamera(camera);
        return canvas.GetNode();
    };
    Shape& top = AddBox(Canvas::TopOverlay());
    Shape& overlaid = AddBox(overlay);
    Shape& popup = AddBox(under(popups, -5));
    Shape& high = AddBox(under(main, 7));
    Node& low = under(main, 3);
    Shape& lifted = AddBox(low);
    // A nested canvas with an order of its own leaves its parent's place: 9 lifts it over the
    // canvas with 7, though the parent has 3. The nested one below has no order and stays where
    // the tree puts it, under its later sibling.
    lifted.GetNode().Add<Canvas>().sortOrder = 9;
    Shape& nested = AddBox(low);
    nested.GetNode().Add<Canvas>();
    Shape& last = AddBox(low);

    const auto order = [] {
        std::vector<Graphic*> graphics;
        for (const PlacedGraphic& placed : PlacedGraphics()) graphics.push_back(placed.graphic);
        return graphics;
    };
    EXPECT_THAT(order(), testing::ElementsAre(&nested, &last, &high, &lifted, &popup, &overlaid, &top));
    main.SetEnabled(false);
    overlay.Get<Canvas>()->SetEnabled(false);
    EXPECT_THAT(order(), testing::ElementsAre(&popup, &top));
}

TEST_F(Hits, FollowRotationMarginsAndScale) {
    Shape& box = AddBox(overlay);
    AddBox(overlay).catchesHits = false;
    box.GetNode().SetRotation(45);
    EXPECT_EQ(TopmostGraphicAt({165, 100}), &box);
    // The point is 45 * 1.414 = 64 from the middle, straight across a side of the turned box. That
    // is beyond the half side of 50 but within 50 + 20 once the margin is set.
    EXPECT_EQ(TopmostGraphicAt({145, 145}), nullptr);
    box.hitMargin = Vec2(20);
    EXPECT_EQ(TopmostGraphicAt({145, 145}), &box);
    box.GetNode().SetScale(0);
    EXPECT_EQ(TopmostGraphicAt(middle), nullptr);
}

TEST_F(Hits, AGroupsThreeSwitchesAreIndependent) {
    Shape& below = AddBox(overlay);
    auto& outer = overlay.AddChild("Outer").Add<OpacityGroup>(0);
    Shape& inside = AddBox(outer.GetNode());
    inside.GetNode().Add<OpacityGroup>();

    // The group has an opacity of 0 all along, which by itself takes no hits away.
    outer.interactable = false;
    EXPECT_EQ(TopmostGraphicAt(middle), &inside);
    EXPECT_FALSE(OpacityGroup::AllowsInteraction(inside.GetNode()));
    outer.blocksHits = false;
    EXPECT_EQ(TopmostGraphicAt(middle), &below);
    outer.SetEnabled(false);
    EXPECT_EQ(TopmostGraphicAt(middle), &inside);
    EXPECT_TRUE(OpacityGroup::AllowsInteraction(inside.GetNode()));
}

TEST_F(Hits, StopAtMasksAndPassThroughHoles) {
    Node& window = overlay.AddChild("Window").SetSize({40, 40});
    window.Add<ClipMask>();
    Shape& content = AddBox(window);
    EXPECT_EQ(TopmostGraphicAt({115, 100}), &content);
    EXPECT_EQ(TopmostGraphicAt({125, 100}), nullptr);

    auto& veil = overlay.AddChild("Veil").Stretch().Add<InverseMask>();
    veil.catchesHits = true;
    // The hole spans 90 to 110 and the window 80 to 120, so x = 105 reaches the content through
    // the hole, while 115 is over the content but meets the veil first.
    veil.hole = overlay.AddChild("Hole").SetSize({20, 20});
    EXPECT_EQ(TopmostGraphicAt({105, 100}), &content);
    EXPECT_EQ(TopmostGraphicAt({115, 100}), &veil);
}

}  // namespace
}  // namespace corvel
