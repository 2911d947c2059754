#pragma once

#include "engine/draw/Graphic.h"

namespace corvel {

/// One bulb on the rim of the wheel.
struct RouletteLight {
    Ref<Graphic> BackLight;
    /// The glow, which shows only while the bulb is on.
    Ref<Graphic> FrontLight;
    Color offColor;
    Color onColor;

    void Turn(bool on) const {
        BackLight->SetColor(on ? onColor : offColor);
        FrontLight->SetEnabled(on);
    }
};

}  // namespace corvel
