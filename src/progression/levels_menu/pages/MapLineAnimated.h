#pragma once

#include "engine/scene/Component.h"

namespace corvel {

class Polyline;

enum class AnimateLine2DDirection { Forward = 0, Backwards = 1 };

/// Slides the pattern along the `Polyline` on its node, in real time.
class MapLineAnimated : public Component {
public:
    /// Clearing it ends the animation.
    bool Animate = true;
    /// Units a second. It and the direction are read at the start.
    float speed = 0;
    AnimateLine2DDirection direction = AnimateLine2DDirection::Forward;

    float offset() const;
    void SetOffset(float value) const;

    void StartAnimating();
    void StopAnimating() { animation.Stop(); }

protected:
    void OnEnable() override { StartAnimating(); }
    void OnDisable() override { StopAnimating(); }

private:
    Polyline& Line() const;
    Task Slide();

    TaskHandle animation;
};

}  // namespace corvel
