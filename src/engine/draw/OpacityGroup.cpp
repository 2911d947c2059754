/*
 * Merges a subtree's fade and hit blocking into its placement, by product and by logical and,
 * while the interaction lock is found by walking up the parents.
 */
#include "engine/draw/OpacityGroup.h"

namespace corvel {

bool OpacityGroup::AllowsInteraction(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto* group = above->Get<OpacityGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void OpacityGroup::Place(Placement& placement) {
    placement.alpha *= Clamp01(alpha);
    placement.blocksHits = placement.blocksHits && blocksHits;
}

}  // namespace corvel
