#pragma once

#include "engine/base/Math.h"

namespace corvel {

class Node;

/// Turns the state of the pointer into calls of the handlers in `PointerHandlers.h`.
class PointerEvents {
public:
    /// Delivers this frame's events. The engine calls it before the per-frame steps.
    static void Dispatch();

    /// The node whose handlers would get a press at this screen point, if any.
    static Node* PressTargetAt(Vec2 point);
    /// The same for a press that lands on a graphic of this node.
    static Node* PressTargetOf(Node& node);
};

}  // namespace corvel
