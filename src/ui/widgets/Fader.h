#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace corvel {

/// Base of the components that fade something. Fades and waits run in scaled time. Nothing cancels or queues them: a
/// second one runs beside the first, and both call back unless the node is switched off.
class Fader : public Component {
public:
    /// Gets the opacity that a fade has ended on.
    using AlphaCallback = std::function<void(float)>;

    void WaitFor(float waitTime, Action act);

protected:
    /// Sets `from` now and `to` once `time` has passed, both kept within 0..1.
    static Task Ramp(AlphaCallback set, float from, float to, float time);
};

}  // namespace corvel
