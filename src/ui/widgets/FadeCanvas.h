#pragma once

#include "core/util/Singleton.h"
#include "engine/draw/OpacityGroup.h"
#include "ui/widgets/Fader.h"

namespace corvel {

class FakeFadeCanvas;

/// Fades a scene's whole interface. It is no curtain: an opacity of 1 shows the interface and 0 hides it.
class FadeCanvas : public Singleton<FadeCanvas, Fader> {
public:
    Ref<OpacityGroup> myCG;
    /// Leaves the fading to the `FakeFadeCanvas`, if there is one.
    bool UseFakeInstead = false;

    /// A soft fade starts from the present opacity instead of `from`.
    void FadeTo(float from, float to, float timeToFade, Action after = nullptr, bool soft = false);
    void WaitAndFadeTo(float from, float to, float timeToFade, float waitTime, Action after = nullptr);
    void SetAlpha(float alpha);

    static Ref<FakeFadeCanvas> myFakeCanvas();

protected:
    virtual Task fadeTo(float from, float to, float time, AlphaCallback after);

private:
    bool UsesFake() const;
};

}  // namespace corvel
