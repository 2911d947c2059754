#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/ShineAnimation.h"

namespace corvel {

/// Sweeps a band of light over a graphic again and again, in scaled time.
class AnimShine : public Component {
public:
    /// Seconds of rest before each sweep.
    float CicleDelay = 2;
    /// Without a graphic of its own it takes the one on this node.
    ShineAnimation animParam;

protected:
    void OnEnable() override;

private:
    Task Loop();

    TaskHandle loop;
};

}  // namespace corvel
