#pragma once

#include "engine/base/Seam.h"
#include "ui/resolution/Orientation.h"

namespace corvel {

/// What the interface asks of the game flow, which installs itself here. `IsInstalled()` tells whether there is one.
class FlowPort : public Seam<FlowPort> {
public:
    /// The orientation of the game on a device that does not rotate by itself.
    virtual Orientation DefaultOrientation() const { return Orientation::Portrait; }
};

}  // namespace corvel
