#pragma once

#include "core/util/Singleton.h"
#include "game/game_flow/level/LevelController.h"

namespace corvel {

/// Base of the controller `T` of a level scene, which `T::i()` finds.
template <class T>
class GameController_Template : public HasInstance<T, LevelController> {
public:
    void ResolveSingleton() {
        if (!this->Registered()) this->BecomeInstance();
    }

protected:
    void OnCreate() override {
        ResolveSingleton();
        LevelController::OnCreate();
    }
};

}  // namespace corvel
