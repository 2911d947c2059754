#pragma once

#include "engine/draw/DrawComponent.h"

namespace corvel {

/// Fades, locks or lets hits through a whole subtree. The three are independent, and nested groups combine.
class OpacityGroup : public DrawComponent {
public:
    explicit OpacityGroup(float alpha = 1) : alpha(alpha) {}

    float alpha;
    /// Off, widgets below do not react, though they still stop the pointer.
    bool interactable = true;
    /// Off, the pointer passes through.
    bool blocksHits = true;

    /// Whether every enabled group on and above the node is interactable.
    static bool AllowsInteraction(const Node& node);

    void Place(Placement& placement) override;
};

}  // namespace corvel
