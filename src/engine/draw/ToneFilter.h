#pragma once

#include "engine/draw/DrawComponent.h"

namespace corvel {

/// While enabled, drains the colour from everything on and under its node.
class ToneFilter : public DrawComponent {
public:
    /// From 0, which changes nothing, to 1, which is grey.
    float level = 1;
    /// Scales the level, for a filter that is only ever to mute colours.
    float strength = 1;

    void Place(Placement& placement) override;
};

}  // namespace corvel
