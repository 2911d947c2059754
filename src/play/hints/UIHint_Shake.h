#pragma once

#include "engine/scene/Component.h"
#include "platform/DateTime.h"

namespace corvel {

class Animator;
struct GEvent_Data_HintGiven;
struct GEvent_Data_WordIsCorrect;

/// Shakes a hint button when no word has been found and no hint given for a remotely set time.
class UIHint_Shake : public Component {
public:
    /// Has the state "shake".
    Ref<Animator> animator;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWordIsCorrect(GEvent_Data_WordIsCorrect& /*event*/) { counter = 0; }
    void OnHintGiven(GEvent_Data_HintGiven& /*event*/) { counter = 0; }
    void OnTick(DateTime now);

    /// Idle seconds.
    int counter = 0;
    /// The first shake is over, and the others have a wait of their own.
    bool first = false;
};

}  // namespace corvel
