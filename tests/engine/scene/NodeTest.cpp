/*
 * Checks the geometry of nodes and the order of siblings against numbers worked out by hand. A
 * rectangle hangs on its parent through anchors, offsets and a pivot, so a change to the parent
 * must show in the child's size and world place.
 */
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace corvel {
namespace {

using NodeTest = EngineTest;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, Vec2(x, y)) < 1e-3F;
}

TEST_F(NodeTest, AnchorsAndPivotPlaceARectangleAndFollowTheParent) {
    Node& parent = Scenes::AddNode("parent").SetPivot({0, 0}).SetSize({1000, 400});
    Node& child = parent.AddChild("child").SetAnchors({0.5F, 0}, {1.5F, 1}).SetPivot({0, 1});
    child.SetOffsets({10, 20}, {-30, -40});
    // The anchors span x 500 to 1500 and y 0 to 400; the offsets make that 510 to 1470 and 20 to
    // 360. The pivot is the top left corner, hence (510, 360).
    EXPECT_THAT(child.Size(), IsAt(960, 340));
    EXPECT_THAT(child.WorldPosition(), IsAt(510, 360));

    parent.SetSize({200, 100}).SetScale(2).SetRotation(-270);
    EXPECT_THAT(child.Size(), IsAt(160, 40));
    EXPECT_EQ(parent.Rotation(), 90);
    // The lower left corner is (110, 20) in the parent; doubled it is (220, 40), and a quarter
    // turn takes it to (-40, 220).
    EXPECT_THAT(child.WorldCorners()[0], IsAt(-40, 220));
    EXPECT_THAT(child.FromWorld({-40, 220}), IsAt(0, -40));
}

TEST_F(NodeTest, MovingUnderAnotherParentKeepsTheWorldRectangle) {
    Node& from = Scenes::AddNode("from").SetLocalPosition({50, 0}).SetRotation(30);
    Node& to = Scenes::AddNode("to").SetSize({600, 20}).SetScale(0.25F).SetRotation(200);
    Node& child = from.AddChild("child").Stretch(10);
    const auto before = child.WorldCorners();

    child.SetParent(to);

    for (size_t i = 0; i < before.size(); ++i) EXPECT_THAT(child.WorldCorners()[i], IsAt(before[i].x, before[i].y));
    EXPECT_THROW(to.SetParent(child), std::logic_error);

    // At scale 0 the parent's transform has no inverse, yet the local position must stay finite.
    to.SetScale(0);
    child.SetWorldPosition({1, 1});
    EXPECT_TRUE(std::isfinite(child.LocalPosition().x));
}

TEST_F(NodeTest, SiblingsAreReorderedInBothDirections) {
    Node& parent = Scenes::AddNode("parent");
    for (const char* name : {"a", "b", "c", "d"}) parent.AddChild(name);

    // The order becomes bcad, then dbca, then dcab: the back is the first index and the front the
    // last.
    parent.Find("a")->SetSiblingIndex(2);
    parent.Find("d")->MoveToBack();
    parent.Find("b")->MoveToFront();

    std::string order;
    for (const Node& child : parent.Children()) order += child.Name();
    EXPECT_EQ(order, "dcab");
}

}  // namespace
}  // namespace corvel
