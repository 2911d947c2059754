#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace corvel {

/// Moves its node by a velocity, in scaled time. It has a mass of 1, no weight, and collides with nothing. Disable it
/// to hold the node still.
class Body : public Component {
public:
    /// World units a second.
    Vec2 velocity{0};

    void AddImpulse(Vec2 impulse) { velocity += impulse; }

protected:
    void OnFrame() override;
    /// A body comes to rest when it is switched off.
    void OnDisable() override { velocity = Vec2(0); }
};

}  // namespace corvel
