#pragma once

#include "engine/draw/Canvas.h"
#include "engine/scene/Component.h"

namespace corvel {

/// When enabled, scales a constant-pixel canvas on its node to the screen's width or height.
class CanvasRescaler : public Component {
public:
    bool isVertical = false;

    /// Null without a canvas.
    const CanvasScaler* MyCanvasScaler() const;

protected:
    void OnEnable() override;
};

}  // namespace corvel
