#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/Math.h"
#include "engine/effects/Polyline.h"
#include "engine/scene/Component.h"

namespace corvel {

/// Gives the `Polyline` on its node the points of the `CatmullRomSpline` there, stretched to the node's present size.
class MapLine : public Component {
public:
    /// The size for which the points were made. Zero takes that of a screen of the present shape.
    Vec2 OriginalResolution{1080, 1920};
    /// The depth of the points for whoever needs them in space. The line itself is flat.
    float CustomZPointForLine = 0;

    Polyline& myRend() const;
    /// What the line is drawn with. None is a solid line.
    const std::optional<Polyline::Pattern>& myLineMaterial() const { return myRend().GetPattern(); }

    void ResetTheLineOnEnable();
    /// Replaces the line's points by these.
    void AddPointsLineRenderer(const std::vector<Vec2>& list);
    void FeedMyRenderr(std::vector<Vec2> list);
    void ResetLineRenderer() const;
    std::vector<glm::vec3> Vector2ToVector3ListArray(const std::vector<Vec2>& list) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvel
