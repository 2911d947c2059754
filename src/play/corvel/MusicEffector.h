#pragma once

#include "engine/scene/Component.h"
#include "play/corvel/CorvelEvents.h"

namespace corvel {

/// Plays a slot's note when the player puts a key into it or takes one out.
class MusicEffector : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKeyAdded(GEvent_KeyAdded& info);
    void OnKeyRemoved(GEvent_KeyRemoved& info);
};

}  // namespace corvel
