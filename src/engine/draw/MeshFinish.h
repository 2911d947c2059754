#pragma once

#include "engine/draw/Graphic.h"

namespace corvel {

// What other renderers would leave to a shader is done here with geometry and vertex colours.

/// Cuts away what a fill of `amount` does not reveal, leaving a smooth edge.
void ApplyFill(Mesh& mesh, const MeshContext& context, FillMode mode, float amount);

/// Turns a silhouette into the band of light that crosses it.
void ReduceToShine(Mesh& silhouette, const Rect& rect, float location, float width);

/// The colour drained towards its own grey.
Color Toned(Color color, float level);

}  // namespace corvel
