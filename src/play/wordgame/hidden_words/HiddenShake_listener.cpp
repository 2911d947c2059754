/*
 * Answers each hidden-word event marked as a repeat by playing the shake at double speed,
 * listening only while enabled; a first find or an unset animator leaves the handler without
 * effect.
 */
#include "play/wordgame/hidden_words/HiddenShake_listener.h"

#include "engine/animation/Animator.h"
#include "game/session/SessionEvents.h"

namespace corvel {

void HiddenShake_listener::hidden_listener(GEvent_Data_WordIsHidden& info) {
    if (!info.isRepeated || !ShakeAnim) return;
    ShakeAnim->SetSpeed(2);
    ShakeAnim->Play("x2Shake");
}

void HiddenShake_listener::OnEnable() {
    GEvent_Data_WordIsHidden::RegisterListener(this, &HiddenShake_listener::hidden_listener);
}

void HiddenShake_listener::OnDisable() {
    GEvent_Data_WordIsHidden::UnregisterListener(this, &HiddenShake_listener::hidden_listener);
}

}  // namespace corvel
