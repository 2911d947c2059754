#pragma once

#include "engine/base/Affine.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace corvel {

/// An upright view of the world, centred on its node and filling the screen. Switched off, it hides its canvases.
class Camera : public Component {
public:
    /// Half the height of the view, in world units: the default view is 10 high.
    float halfHeight = 5;
    /// The canvases of a camera with a greater depth are drawn over those of one with a lesser.
    int depth = 0;
    /// Off for a camera that serves only the canvases that are given it, such as the popups'.
    bool isMain = true;

    /// The main camera that was enabled last, if any is enabled.
    static Camera* Main();

    float PixelsPerUnit() const;
    /// Width and height of the view, in world units.
    Vec2 ViewSize() const;

    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    /// The viewport runs from (0, 0) at the bottom left of the screen to (1, 1) at the top right.
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ViewportToWorld(Vec2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvel
