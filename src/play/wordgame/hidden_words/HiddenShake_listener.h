#pragma once

#include "engine/scene/Component.h"

namespace corvel {

class Animator;
struct GEvent_Data_WordIsHidden;

/// Shakes something when a hidden word is entered again.
class HiddenShake_listener : public Component {
public:
    /// Has the state "x2Shake". May be left out.
    Ref<Animator> ShakeAnim;

    void hidden_listener(GEvent_Data_WordIsHidden& info);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvel
