#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace corvel {

enum class ScalerMoverDirectionEnum { Up = 0, Down = 1, Left = 2, Right = 3 };

/// Moves its rectangle by a quarter of what the screen has over a reference size, each time that it is enabled and each
/// time that the resolution changes. The moves add up.
class UICapsuleScalerMover : public Component {
public:
    ScalerMoverDirectionEnum Direction = ScalerMoverDirectionEnum::Up;
    /// In pixels.
    Vec2 OriginalResolution{1080, 1920};

    void Scale();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvel
