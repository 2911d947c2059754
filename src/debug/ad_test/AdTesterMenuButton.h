#pragma once

#include "engine/scene/Component.h"

namespace corvel {

/// The ways into the ad test scene and out of it.
class AdTesterMenuButton : public Component {
public:
    static constexpr const char* adTestScene = "AdTestScene";

    void GoToAdTestScene();
    void BackToMenu();
};

}  // namespace corvel
