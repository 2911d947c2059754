/*
 * Counts timer ticks since the last found word or given hint and plays the shake when the wait is
 * over. The first shake and the later ones have separate waits, and either event starts the count
 * again.
 */
#include "play/hints/UIHint_Shake.h"

#include "core/remote_config/RemoteConfigManager.h"
#include "core/time_system/TimeSystem.h"
#include "engine/animation/Animator.h"
#include "game/session/SessionEvents.h"

namespace corvel {

void UIHint_Shake::OnEnable() {
    // Without a first wait nothing is registered, so the button never shakes, even if a second
    // wait is set.
    if (RemoteConfigManager::GamePlaySettings()->HINT_SHAKE_SECONDS_FIRST <= 0) return;
    first = false;
    GEvent_Data_WordIsCorrect::RegisterListener(this, &UIHint_Shake::OnWordIsCorrect);
    GEvent_Data_HintGiven::RegisterListener(this, &UIHint_Shake::OnHintGiven);
    TimeSystem::OnTimerUpdate.Add(this, &UIHint_Shake::OnTick);
}

void UIHint_Shake::OnDisable() {
    GEvent_Data_WordIsCorrect::UnregisterListener(this, &UIHint_Shake::OnWordIsCorrect);
    GEvent_Data_HintGiven::UnregisterListener(this, &UIHint_Shake::OnHintGiven);
    TimeSystem::OnTimerUpdate.Remove(this, &UIHint_Shake::OnTick);
}

void UIHint_Shake::OnTick(DateTime /*now*/) {
    const auto settings = RemoteConfigManager::GamePlaySettings();
    // With waits of 10 and 5, the button shakes at the tenth idle tick and then after every five
    // more.
    const int wait = first ? settings->HINT_SHAKE_SECONDS_SECOND : settings->HINT_SHAKE_SECONDS_FIRST;
    if (++counter < wait || wait <= 0) return;

    animator->Play("shake");
    counter = 0;
    first = true;
    // With no second wait, one shake is all until the component is enabled again.
    if (settings->HINT_SHAKE_SECONDS_SECOND <= 0) TimeSystem::OnTimerUpdate.Remove(this, &UIHint_Shake::OnTick);
}

}  // namespace corvel
