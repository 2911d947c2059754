/*
 * Gives parts of the word mode cached access to the controller and its session, and pairs their
 * listeners across enabling and disabling.
 */
#include "play/wordgame/GC_Satelite.h"

#include <utility>

#include "play/wordgame/GameController.h"

namespace corvel {

Ref<GameController> GC_Satelite::GC() {
    if (!_gc) _gc = GameController::i();
    return _gc;
}

std::shared_ptr<LevelSession> GC_Satelite::currentSession() {
    if (!ls && GC()) ls = GameController::currentSession();
    return ls;
}

void GC_Satelite::OnDisable() {
    UnRegisterListeners();
    GEvent_GC_InitializeSatelites::UnregisterListener(this, &GC_Satelite::Initialize);
    isRegisteredForInit = false;
}

void GC_Satelite::Register() {
    // OnCreate and OnEnable both come here. The flag, cleared in OnDisable, keeps the listeners
    // from being registered twice.
    if (std::exchange(isRegisteredForInit, true)) return;
    RegisterListeners();
    GEvent_GC_InitializeSatelites::RegisterListener(this, &GC_Satelite::Initialize);
}

}  // namespace corvel
