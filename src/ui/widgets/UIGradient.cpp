/*
 * Recolours a mesh vertex by vertex, according to where each one lies along the gradient's
 * direction.
 */
#include "ui/widgets/UIGradient.h"

#include <cmath>

#include "engine/draw/Mesh.h"
#include "engine/scene/Node.h"
#include "ui/widgets/UIGradientUtils.h"

namespace corvel {

void UIGradient::ModifyMesh(Mesh& vh) {
    const Rect rect = GetNode().LocalRect();
    if (!IsEnabled() || rect.IsEmpty()) return;

    const Vec2 dir = m_ignoreRatio ? Direction(angle) : UIGradientUtils::CompensateAspectRatio(rect, Direction(angle));
    const UIGradientUtils::Matrix2x3 toGradient = UIGradientUtils::LocalPositionMatrix(rect, dir);
    for (Vertex& vertex : vh.vertices) {
        // At offset 0, place 0 gets color2 and place 1 gets color1. At offset 1 the absolute value
        // turns this round, so place 0 gets color1.
        const Color tint = Lerp(color2, color1, std::abs((toGradient * vertex.position).y - offset));
        vertex.color = Multiply ? vertex.color * tint : tint;
    }
}

}  // namespace corvel
