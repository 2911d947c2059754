#pragma once

#include <functional>

#include "engine/base/Color.h"

namespace corvel {

class Mesh;
class Path;

struct StrokeStyle {
    float width = 1;
    /// The size of a screen pixel: the edge fades out over it, which keeps it smooth.
    float pixel = 1;
    /// The colour at a distance along the path.
    std::function<Color(float)> colorAt;
};

/// Adds a band along the path, with round ends and joints. A path of one point gives a dot.
void AddStroke(Mesh& mesh, const Path& path, const StrokeStyle& style);

}  // namespace corvel
