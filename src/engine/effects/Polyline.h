#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

namespace corvel {

class Path;

/// A line through points in its node's own space, with round ends and joints. Fewer than two points show nothing.
class Polyline : public Graphic {
public:
    /// What repeats along the line. It is stretched a little to fit a whole number of times, so that an offset which
    /// wraps at the line's length makes no jump.
    struct Pattern {
        /// Not counting a dash's round ends: a dash of no length is a dot.
        float length = 0;
        float gap = 0;
        /// Shown in place of a dash, its x axis along the line.
        SpritePtr sprite;

        bool operator==(const Pattern&) const = default;
    };

    explicit Polyline(float width = 10, Color color = Color::White());

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(const std::vector<Vec2>& value) { Change(points, value); }
    /// Takes the points into the node's space as it stands now.
    void SetWorldPoints(std::span<const Vec2> value);
    float Length() const;

    float Width() const { return width; }
    void SetWidth(float value) { Change(width, value); }

    /// From the start of the line to its end, multiplied by the graphic's colour.
    const ColorGradient& Gradient() const { return gradient; }
    void SetGradient(ColorGradient value);

    /// Whether the points are taken two by two, each pair a line of its own.
    bool HasSeparateSegments() const { return separateSegments; }
    void SetSeparateSegments(bool value) { Change(separateSegments, value); }

    /// None gives a solid line.
    const std::optional<Pattern>& GetPattern() const { return pattern; }
    void SetPattern(const std::optional<Pattern>& value) { Change(pattern, value); }
    /// Slides the pattern towards the end of the line.
    float Offset() const { return offset; }
    void SetOffset(float value) { Change(offset, value); }

protected:
    void BuildMesh(Mesh& mesh, const MeshContext& context) override;

private:
    struct Pen;

    std::vector<Path> Paths() const;

    std::vector<Vec2> points;
    float width;
    ColorGradient gradient;
    bool separateSegments = false;
    std::optional<Pattern> pattern;
    float offset = 0;
};

}  // namespace corvel
