/*
 * Turns a path into a mesh by laying ribs of four vertices across it and joining each rib to the
 * one before. `AddStroke` walks the points in order: a cap that opens, a joint at each inner
 * point, a cap that closes. The ribs are placed around the centre and in the colour last given to
 * `MoveTo`, so that call has to come before each cap or joint.
 */
#include "engine/effects/Stroke.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/draw/Atlas.h"
#include "engine/draw/Mesh.h"
#include "engine/effects/Path.h"

namespace corvel {
namespace {

constexpr float quarterTurn = std::numbers::pi_v<float> / 2;
/// How many pixels a chord may fall short of the arc that it stands for.
constexpr float arcTolerance = 0.15F;

Vec2 Turned(Vec2 v, float radians) {
    return v * std::cos(radians) + Vec2(-v.y, v.x) * std::sin(radians);
}

/// Builds the band as a ladder of ribs across the path. Neighbouring rungs share their vertices, so a translucent line
/// is not darker at its joints.
class Ladder {
public:
    // With a width of 4 and a pixel of 1, the colour is solid to 1.5 from the centre and fades out
    // by 2.5. A chord of angle `a` falls short of its arc by `r * (1 - cos(a / 2))`; solved for
    // the tolerance, that gives steps of about 0.7 radians here. The lower bound limits the ribs
    // of very wide lines.
    Ladder(Mesh& mesh, const StrokeStyle& style)
        : mesh(mesh),
          solidReach(std::max(0.0F, style.width - style.pixel) / 2),
          fullReach((style.width + style.pixel) / 2),
          arcStep(std::max(0.05F, 2 * std::acos(Clamp01(1 - arcTolerance * style.pixel / fullReach)))) {
        const Patch white = Atlas::White();
        mesh.Use(white);
        uv = white.Uv(Vec2(0.5F));
    }

    void MoveTo(Vec2 point, Color value) {
        center = point;
        color = value;
    }

    // Starts with both sides at the single point behind the centre and opens to the full width;
    // `CloseCap` runs the same way forward, from full width to a point.
    void OpenCap(Vec2 heading) { Fan(heading, 2 * quarterTurn, quarterTurn); }
    void CloseCap(Vec2 heading) { Fan(heading, quarterTurn, 0); }

    /// `room` is how far along its two pieces the joint may reach.
    void Joint(Vec2 in, Vec2 out, float room) {
        // Positive for a turn to the left, so the left edge is then the inner one.
        const float turn = std::atan2(in.x * out.y - in.y * out.x, glm::dot(in, out));
        const Vec2 left = Turned(in, quarterTurn);
        const bool gentle = std::abs(turn) <= arcStep;
        // Where the two inner edges cross, unless the turn is too sharp for them to.
        std::optional<Vec2> mitre;
        // The inner edges cross this far back along each piece. In a right angle that is exactly
        // `fullReach`, since the tangent of 45 degrees is 1.
        if (gentle || std::abs(std::tan(turn / 2)) * fullReach <= room) {
            mitre = Turned(left, turn / 2) / std::cos(turn / 2);
        }
        if (gentle) return Rib(*mitre, -*mitre);
        Sweep(0, turn, [&](float angle) {
            const Vec2 round = Turned(left, angle);
            // Without a mitre the inner side turns about the centre as well, and the ribs overlap
            // there instead of reaching past the ends of short pieces.
            const Vec2 inner = mitre.value_or(round);
            turn > 0 ? Rib(inner, -round) : Rib(round, -inner);
        });
    }

private:
    template <class Step>
    void Sweep(float from, float to, Step step) const {
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / arcStep)));
        for (int i = 0; i <= steps; ++i) step(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }

    void Fan(Vec2 heading, float from, float to) {
        Sweep(from, to, [&](float angle) { Rib(Turned(heading, angle), Turned(heading, -angle)); });
    }

    void Rib(Vec2 left, Vec2 right) {
        const int first = mesh.AddVertex(center + left * fullReach, uv, color.WithAlpha(0));
        mesh.AddVertex(center + left * solidReach, uv, color);
        mesh.AddVertex(center + right * solidReach, uv, color);
        mesh.AddVertex(center + right * fullReach, uv, color.WithAlpha(0));
        if (lastRib) {
            for (int i = 0; i < 3; ++i) mesh.AddQuad(*lastRib + i, *lastRib + i + 1, first + i + 1, first + i);
        }
        lastRib = first;
    }

    Mesh& mesh;
    float solidReach;
    float fullReach;
    float arcStep;
    Vec2 uv{0};
    Vec2 center{0};
    Color color;
    std::optional<int> lastRib;
};

}  // namespace

void AddStroke(Mesh& mesh, const Path& path, const StrokeStyle& style) {
    const std::vector<Vec2>& points = path.Points();
    if (points.empty() || style.width <= 0) return;

    Ladder ladder(mesh, style);
    Vec2 heading = points.size() > 1 ? Normalized(points[1] - points[0]) : Vec2(1, 0);
    ladder.MoveTo(points.front(), style.colorAt(0));
    ladder.OpenCap(heading);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const float here = path.DistanceTo(i);
        const Vec2 onward = Normalized(points[i + 1] - points[i]);
        ladder.MoveTo(points[i], style.colorAt(here));
        // Half of the shorter piece, so that the joints at its two ends can't reach past each
        // other.
        ladder.Joint(heading, onward, std::min(here - path.DistanceTo(i - 1), path.DistanceTo(i + 1) - here) / 2);
        heading = onward;
    }
    ladder.MoveTo(points.back(), style.colorAt(path.Length()));
    ladder.CloseCap(heading);
}

}  // namespace corvel
