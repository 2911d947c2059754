#pragma once

#include "engine/scene/Node.h"

namespace corvel {

class ParticleAutoRotator : public Component {
public:
    /// Its own node, unless set.
    Ref<Node> myRT;

    /// Turns the node so that its x axis points along `nextPoint`.
    void AutoRotate(Vec2 nextPoint) { myRT->SetRotation(glm::degrees(std::atan2(nextPoint.y, nextPoint.x))); }

protected:
    void OnEnable() override {
        if (!myRT) myRT = GetNode();
    }
};

}  // namespace corvel
