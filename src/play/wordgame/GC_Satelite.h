#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace corvel {

class GameController;
class LevelSession;
struct GEvent_GC_InitializeSatelites;

/// A base for a part of the word mode's scene that needs its controller, and builds itself when that starts.
class GC_Satelite : public Component {
public:
    /// Each is looked up on first use, and may be empty.
    Ref<GameController> GC();
    std::shared_ptr<LevelSession> currentSession();
    void SetGC(Ref<GameController> value) { _gc = value; }
    void SetCurrentSession(std::shared_ptr<LevelSession> value) { ls = std::move(value); }

    virtual void Initialize(GEvent_GC_InitializeSatelites& /*info*/) {}

protected:
    void OnCreate() override { Register(); }
    void OnEnable() override { Register(); }
    void OnDisable() override;

    virtual void RegisterListeners() {}
    virtual void UnRegisterListeners() {}

private:
    void Register();

    Ref<GameController> _gc;
    std::shared_ptr<LevelSession> ls;
    bool isRegisteredForInit = false;
};

}  // namespace corvel
