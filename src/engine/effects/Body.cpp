/*
 * Moves the node each frame by its velocity, and leaves its position untouched at rest.
 */
#include "engine/effects/Body.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"

namespace corvel {

void Body::OnFrame() {
    if (velocity == Vec2(0)) return;
    Node& node = GetNode();
    node.SetWorldPosition(node.WorldPosition() + velocity * Time::Delta());
}

}  // namespace corvel
