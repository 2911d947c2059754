#pragma once

#include "engine/draw/Graphic.h"
#include "ui/widgets/Fader.h"

namespace corvel {

/// Base of the fades that leave their content as it is and fade an opaque cover in front of it. The opacities that
/// their `FadeTo` and `SetAlpha` take are those that the content seems to have.
class CoverFader : public Fader {
public:
    /// The cover, on a node of its own.
    Ref<Graphic> FakeBackground;

    /// The cover's own opacity.
    float alpha() const { return FakeBackground->Alpha(); }
    void SetCoverAlpha(float value) { FakeBackground->SetAlpha(value); }

    void SetAlpha(float contentAlpha);

protected:
    /// Runs the cover from `to` to `from`, and hides it if it ends clear.
    Task RampCover(float from, float to, float time);
    static bool EndsCovered(float from);
};

}  // namespace corvel
