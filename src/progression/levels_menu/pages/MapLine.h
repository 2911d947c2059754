#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace corvel {

class Polyline;

/// Gives the `Polyline` on its node the points of the `CatmullRomSpline` there, stretched to the node's present size.
class MapLine : public Component {
public:
    /// The size for which the points were made. Zero takes that of a screen of the present shape.
    Vec2 OriginalResolution{1080, 1920};

    Polyline& myRend() const;

    void ResetTheLineOnEnable();
    void FeedMyRenderr(std::vector<Vec2> list);
    void ResetLineRenderer() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvel
