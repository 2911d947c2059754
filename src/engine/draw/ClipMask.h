#pragma once

#include "engine/draw/DrawComponent.h"

namespace corvel {

/// Nothing on or under this node is drawn or hit outside the upright box that its rectangle takes on the screen.
class ClipMask : public DrawComponent {
public:
    void Place(Placement& placement) override;
};

}  // namespace corvel
