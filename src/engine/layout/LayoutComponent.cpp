/*
 * Queues the component's node for the next layout pass through `Layout::MarkDirty`.
 */
#include "engine/layout/LayoutComponent.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

namespace corvel {

void LayoutComponent::MarkDirty() {
    Layout::MarkDirty(GetNode());
}

}  // namespace corvel
