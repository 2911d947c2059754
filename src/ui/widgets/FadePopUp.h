/*
 * Fades by writing to an opacity group, at once or after a wait.
 */
#pragma once

#include "engine/draw/OpacityGroup.h"
#include "ui/widgets/Fader.h"

namespace corvel {

/// Fades one popup.
class FadePopUp : public Fader {
public:
    // Has to be set before `SetAlpha` or a fade writes to it.
    Ref<OpacityGroup> myCG;

    void FadeTo(float from, float to, float timeToFade, Action after = nullptr);
    void FadeTo(float from, float to, float timeToFade, float waitTime, Action after);
    void SetAlpha(float alpha) { myCG->alpha = alpha; }

protected:
    virtual Task fadeTo(float from, float to, float time, Action after);
};

}  // namespace corvel
