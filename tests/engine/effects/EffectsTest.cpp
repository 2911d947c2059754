/*
 * Checks lines, particles and bodies by what they paint and how far they reach. Ink adds up the
 * painted area of a mesh, so that gaps and double painting both show as a wrong number. The tests
 * that read the bounds of a mesh call Ink first, which asks for the current mesh.
 */
#include <numbers>

#include "engine/base/Time.h"
#include "engine/effects/Body.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/effects/Polyline.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace corvel {
namespace {

class Effects : public EngineTest {
protected:
    Node& node = Scenes::Kept().AddChild("effect");
};

/// The area that a graphic paints, weighted by opacity. What is painted twice counts twice.
float Ink(Graphic& graphic) {
    const Mesh& mesh = graphic.CurrentMesh({});
    float ink = 0;
    for (const Mesh::Run& run : mesh.runs) {
        for (size_t i = 0; i < run.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return mesh.vertices.at(run.indices[i + n]); };
            // Half the determinant of two sides is the area of the triangle, and its absolute
            // value makes the winding irrelevant.
            const Affine sides{corner(1).position - corner(0).position, corner(2).position - corner(0).position};
            ink += std::abs(sides.Determinant()) / 2 * (corner(0).color.a + corner(1).color.a + corner(2).color.a) / 3;
        }
    }
    return ink;
}

// The area of a dot as wide as the lines below, which are 20 wide.
constexpr float dotInk = std::numbers::pi_v<float> * 10 * 10;

TEST_F(Effects, ALinePaintsItsBandOnceWithRoundEndsAndJoints) {
    auto& line = node.Add<Polyline>(20);
    for (const float side : {100.F, -100.F}) {
        line.SetPoints({{0, 0}, {100, 0}, {100, 0}, {100, side}});
        EXPECT_EQ(line.Length(), 200);
        // Two round ends make one dot. At the corner the bands share a square of 10 by 10, which
        // must count once, and a quarter dot fills the outside: 4000 + 314 - (100 - 79) = 4293.
        EXPECT_NEAR(Ink(line), 200 * 20 + dotInk - (100 - dotInk / 4), 12);
    }

    line.SetPoints({{0, 0}, {100, 0}, {0, 0}});
    Ink(line);
    EXPECT_NEAR(line.MeshBounds().max.x, 110, 1) << "a hairpin has no spike";

    line.SetSeparateSegments(true);
    // Points now pair up into segments, so the third one has no partner and adds no length.
    EXPECT_EQ(line.Length(), 100);
    line.SetPoints({{5, 5}});
    EXPECT_EQ(Ink(line), 0);
}

TEST_F(Effects, APatternSlidesAndMeetsItselfAfterTheLengthOfTheLine) {
    auto& line = node.Add<Polyline>(20);
    line.SetPoints({{0, 0}, {200, 0}});
    line.SetPattern(Polyline::Pattern{.gap = 47});
    // The gap of 47 is fitted to 200 / 4 = 50 so that the pattern closes. These offsets differ by
    // whole lengths of the line and all put the first dot at 25, with its edge at 15.
    for (const float offset : {25.F, 225.F, -175.F}) {
        line.SetOffset(offset);
        EXPECT_NEAR(Ink(line), 4 * dotInk, 30);
        EXPECT_NEAR(line.MeshBounds().min.x, 15, 1);
    }
    line.SetOffset(30);
    Ink(line);
    EXPECT_NEAR(line.MeshBounds().min.x, 20, 1);
}

TEST_F(Effects, ABurstLastsNoLongerThanItsLifetimeOfGameTime) {
    auto& emitter = node.Add<ParticleEmitter>(ParticleStyle{.burst = 12, .lifetime = 0.5F});
    emitter.Play();
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(emitter.Count(), 12);

    Time::SetScale(1);
    // The lifetime of 0.5 starts to run only now, as the second before passed at a time scale of
    // 0.
    RunSeconds(0.52);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_EQ(Ink(emitter), 0);

    emitter.Play();
    node.SetActive(false);
    EXPECT_EQ(emitter.Count(), 0);
}

TEST_F(Effects, ATrailStaysWhereAPushedBodyHasBeen) {
    auto& trail = node.Add<ParticleEmitter>(
        ParticleStyle{.rate = 120, .lifetime = 3, .trail = true, .speed = {0, 0}, .size = {2, 2}});
    node.Add<Body>().AddImpulse({600, 0});
    trail.Play();
    RunSeconds(1);
    EXPECT_NEAR(node.WorldPosition().x, 600, 0.1);
    EXPECT_NEAR(trail.Count(), 120, 1);

    trail.Stop();
    RunSeconds(0.5);
    Ink(trail);
    // The bounds are relative to the node, which the body has carried away, so they are turned
    // back into world positions.
    EXPECT_NEAR(node.ToWorld(trail.MeshBounds().min).x, 0, 11);
    EXPECT_NEAR(node.ToWorld(trail.MeshBounds().max).x, 600, 11);
}

}  // namespace
}  // namespace corvel
