/*
 * Checks the gradient and shine effects by the values they give a shape while frames run. The
 * gradient tests read the corner colours of the mesh after the effect has worked on it, and the
 * shine test reads the shape's shine settings. One node and shape serve as the base, to which a
 * test adds the effects it needs.
 */
#include "engine/base/Time.h"
#include "engine/draw/Shape.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/AnimShine.h"
#include "ui/widgets/UIGradient.h"
#include "ui/widgets/UIGradient_Anim.h"

namespace corvel {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class Effects : public EngineTest {
protected:
    /// The green at the bottom left, top left, top right and bottom right corners.
    std::vector<float> Corners() {
        std::vector<float> greens;
        // Green alone is enough, since the gradients run between white and black.
        for (const Vertex& vertex : box.CurrentMesh({node.LocalRect()}).vertices) greens.push_back(vertex.color.g);
        return greens;
    }

    // Twice as wide as high, so the ratio matters, and with a corner pivot, so local coordinates
    // are not centred on the box.
    Node& node = Scenes::AddNode("Badge").SetSize({200, 100}).SetPivot({0, 1});
    Shape& box = node.Add<Shape>();
};

TEST_F(Effects, AGradientColoursByTheDistanceFromItsOffset) {
    struct Case {
        float angle, offset;
        bool ignoreRatio, multiply;
        std::vector<float> corners;
    };
    box.SetColor({1, 0.5F, 1});
    auto& gradient = node.Add<UIGradient>(Color::White(), Color::Black());
    // An offset of 0.5 puts both ends at the same distance, hence 0.5 everywhere in the third
    // case. Multiplying, as in the second, brings in the shape's own green: 1 becomes 0.5.
    for (const Case& c : {Case{0, 0, true, false, {0, 1, 1, 0}}, Case{90, 0, true, true, {0, 0, 0.5F, 0.5F}},
                          Case{0, 0.5F, true, false, {0.5F, 0.5F, 0.5F, 0.5F}},
                          Case{45, 0, false, false, {0.171F, 0.276F, 1, 0.724F}}}) {
        gradient.SetAngle(c.angle);
        gradient.SetOffset(c.offset);
        gradient.m_ignoreRatio = c.ignoreRatio;
        gradient.Multiply = c.multiply;
        // The two fields above are set directly, so the shape is told by hand to rebuild its mesh.
        box.MarkDirty();
        EXPECT_THAT(Corners(), Pointwise(FloatNear(0.001F), c.corners));
    }
    gradient.SetEnabled(false);
    EXPECT_THAT(Corners(), testing::Each(0.5F));
}

TEST_F(Effects, ASweepingGradientNeverJumps) {
    auto& gradient = node.Add<UIGradient>(Color::White(), Color::Black());
    auto& sweep = node.Add<UIGradient_Anim>();
    for (const bool reverse : {false, true}) {
        sweep.ReverseAnim = reverse;
        for (int frame = 0; frame < 4 * Time::framesPerSecond; ++frame) {
            const std::vector<float> before = Corners();
            RunFrames();
            ASSERT_THAT(Corners(), Pointwise(FloatNear(0.01F), before));
        }
        // The sweep trades its two colours as it wraps round, which lets it go on without a jump.
        // Running in reverse trades them back.
        EXPECT_EQ(gradient.m_color1(), reverse ? Color::White() : Color::Black());
        // Adds half a second to the forward run. With 4.5 seconds forward and 4 back, the final
        // corner shows the half second left over.
        RunSeconds(reverse ? 0 : 0.5);
    }
    EXPECT_NEAR(Corners().front(), 1.0F / 6, 0.01F);
}

TEST_F(Effects, ATurningGradientKeepsItsColours) {
    auto& gradient = node.Add<UIGradient>(Color::White(), Color::Black());
    auto& turn = node.Add<UIGradient_Anim>();
    turn.Animate_Offset = false;
    turn.Animate_Angle = true;
    turn.Play();
    RunSeconds(3.75);
    EXPECT_NEAR(gradient.m_angle(), -90, 3);
    // Trading colours belongs to the offset sweep, which is off here.
    EXPECT_EQ(gradient.m_color1(), Color::White());
}

TEST_F(Effects, AShineRestsSweepsAndEndsExactly) {
    // Keeps the effect from starting until its parameters have been set.
    node.SetActive(false);
    node.Add<AnimShine>().animParam = {
        .MinShine = 0.1F, .MaxShine = 0.9F, .Duration = 1, .AnimWith = true, .MaxWidth = 0.5F};
    node.SetActive(true);

    RunSeconds(1.9);
    EXPECT_EQ(box.ShineLocation(), 0.1F);
    RunSeconds(0.6);
    // The rest lasts 2 seconds and the sweep 1, so 2.5 seconds is the middle: halfway from 0.1 to
    // 0.9.
    EXPECT_NEAR(box.ShineLocation(), 0.5F, 0.03F);
    RunSeconds(2.3);
    EXPECT_EQ(box.ShineLocation(), 0.9F);
    EXPECT_EQ(box.ShineWidth(), 0.5F);

    box.SetEnabled(false);
    // The location stands still while the shape is disabled, but the effect's clock goes on. At
    // 5.5 seconds, after the sweep from 2 to 3 and a rest until 5, it is in the middle of the next
    // sweep.
    RunSeconds(0.7);
    EXPECT_EQ(box.ShineLocation(), 0.9F);
    box.SetEnabled(true);
    RunFrames();
    EXPECT_NEAR(box.ShineLocation(), 0.5F, 0.05F);
}

}  // namespace
}  // namespace corvel
