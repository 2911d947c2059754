#pragma once

#include "engine/draw/OpacityGroup.h"
#include "ui/widgets/CoverFader.h"

namespace corvel {

/// Fades one popup with a cover. Once that has been opaque it also stops the pointer.
class FakeFadePopUp : public CoverFader {
public:
    /// The content, which is invisible until the popup's own fade begins. May be empty.
    Ref<OpacityGroup> myCG;

    /// With `fadeAfterCanvas` the `FakeFadeCanvas`, if there is one, first fades the screen the other way. `after` gets
    /// the cover's opacity.
    void FadeTo(float from, float to, float timeToFade, bool fadeAfterCanvas, AlphaCallback after = nullptr);
    void FadeTo(float from, float to, float timeToFade, bool fadeAfterCanvas, float waitTime, AlphaCallback after);

protected:
    virtual Task fadeTo(float from, float to, float time, AlphaCallback after);

private:
    void SetContentAlpha(float value);
};

}  // namespace corvel
