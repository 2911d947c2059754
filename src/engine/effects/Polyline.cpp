/*
 * Cuts the points into paths and draws them with one pen, as solid strokes or as evenly repeated
 * marks. `BuildMesh` measures all the paths first, because the pen needs the total length to fit
 * the pattern and to place the gradient. The pen adds up what it has drawn, so pattern and
 * gradient run on from one path into the next, and the paths have to be drawn in order.
 */
#include "engine/effects/Polyline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/effects/Path.h"
#include "engine/effects/Stroke.h"
#include "engine/scene/Node.h"

namespace corvel {

/// Draws the paths of one line, one after the other.
struct Polyline::Pen {
    const Polyline& line;
    Mesh& mesh;
    float pixelsPerUnit;
    float totalLength;
    float drawnLength = 0;

    void Draw(const Path& path) {
        if (line.pattern && line.pattern->length + line.pattern->gap > 0) {
            Repeat(path, *line.pattern);
        } else {
            Stroke(path, 0, 1);
        }
        drawnLength += path.Length();
    }

    // The period is stretched to fit: with a total of 100, a length of 20 and a gap of 10, 3.33
    // rounds to 3 marks, the period becomes 33.3 and a mark 22.2 long.
    void Repeat(const Path& path, const Pattern& shown) const {
        const int count = std::max(1, static_cast<int>(std::round(totalLength / (shown.length + shown.gap))));
        const float period = totalLength / static_cast<float>(count);
        const float length = period * shown.length / (shown.length + shown.gap);
        // Taking off what is already drawn keeps the marks in step: with a period of 25, an offset
        // of 5 and 40 drawn, the first mark falls 15 into this path, which is 55 overall.
        const float first = Wrap(line.offset - drawnLength, period);
        for (int i = 0; i < count; ++i) {
            const float middle = first + period * static_cast<float>(i);
            if (middle > path.Length()) break;
            // Marks fade in and out at the ends, where a sliding pattern gains and loses them.
            const float alpha = InverseLerp(0, period / 2, std::min(middle, path.Length() - middle));
            const Path mark = path.Between(middle - length / 2, middle + length / 2);
            shown.sprite ? Stamp(mark, *shown.sprite, shown.length, middle, alpha)
                         : Stroke(mark, middle - length / 2, alpha);
        }
    }

    void Stroke(const Path& path, float start, float alpha) const {
        const auto colorAt = [&](float distance) { return ColorAt(start + distance, alpha); };
        AddStroke(mesh, path, {.width = line.width, .pixel = 1 / pixelsPerUnit, .colorAt = colorAt});
    }

    void Stamp(const Path& mark, const Sprite& sprite, float markLength, float middle, float alpha) const {
        // Only the two ends count, so a sprite that spans a corner lies straight between them.
        const Vec2 from = mark.Points().front();
        const Vec2 to = mark.Points().back();
        const Vec2 heading = Normalized(to - from);
        const Vec2 side = Vec2(-heading.y, heading.x) * (line.width / 2);
        const Patch patch = sprite.PatchFor(Vec2(markLength, line.width) * pixelsPerUnit);
        mesh.AddQuad({from - side, from + side, to + side, to - side}, patch, ColorAt(middle, alpha));
    }

    // `distance` is measured within the current path: 25 into the second of two segments of 50
    // reads the gradient at 0.75.
    Color ColorAt(float distance, float alpha) const {
        const Color color =
            line.GetColor() * line.gradient.Evaluate(InverseLerp(0, totalLength, drawnLength + distance));
        return color.WithAlpha(color.a * alpha);
    }
};

Polyline::Polyline(float width, Color color) : width(width) {
    SetColor(color);
}

void Polyline::SetWorldPoints(std::span<const Vec2> value) {
    const Affine toLocal = GetNode().WorldTransform().Inverse();
    std::vector<Vec2> local;
    local.reserve(value.size());
    for (const Vec2 point : value) local.push_back(toLocal.Point(point));
    SetPoints(local);
}

float Polyline::Length() const {
    float length = 0;
    for (const Path& path : Paths()) length += path.Length();
    return length;
}

void Polyline::SetGradient(ColorGradient value) {
    gradient = std::move(value);
    MarkDirty();
}

void Polyline::BuildMesh(Mesh& mesh, const MeshContext& context) {
    Pen pen{*this, mesh, context.pixelsPerUnit, Length()};
    for (const Path& path : Paths()) pen.Draw(path);
}

std::vector<Path> Polyline::Paths() const {
    // Five points taken as separate pairs give two paths and leave the last point out; otherwise
    // all the points make one path.
    const size_t pointsEach = separateSegments ? 2 : std::max<size_t>(2, points.size());
    std::vector<Path> paths;
    for (size_t first = 0; first + pointsEach <= points.size(); first += pointsEach) {
        paths.emplace_back(std::span(points).subspan(first, pointsEach));
    }
    return paths;
}

}  // namespace corvel
