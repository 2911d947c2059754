#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"

namespace corvel {

/// One sweep of a band of light over a graphic. Whoever holds it keeps the time.
struct ShineAnimation {
    Ref<Graphic> ShineImage;
    /// Where the band starts and ends. It is out of sight at 0 and at 1.
    float MinShine = 0;
    float MaxShine = 1;
    /// In seconds.
    float Duration = 0.8F;
    /// The band's width is animated too.
    bool AnimWith = false;
    float MinWidth = 0.3F;
    float MaxWidth = 0.3F;

    /// Puts the band at its start.
    void Rewind() const;
    /// Shows the sweep at a progress from 0 to 1, unless the graphic is missing or disabled.
    void Show(float progress) const;
    /// The whole sweep in scaled time, from the next frame on. The record must outlive the task.
    Task Sweep() const;
};

}  // namespace corvel
