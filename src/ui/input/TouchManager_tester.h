#pragma once

#include "engine/scene/Component.h"

namespace corvel {

/// Writes every gesture to the engine's debug log. Add it to a scene while tuning its touch manager.
class TouchManager_tester : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvel
