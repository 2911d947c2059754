/*
 * Gives the hint through the session and plays its sounds from the events that come back. A tap
 * succeeds only while a hidden letter is left. Each matching event is delayed by its index, so the
 * sounds follow one another instead of playing together.
 */
#include "play/hints/HintBehaviour_RocketHint.h"

#include "core/sound/SoundSystem.h"
#include "game/currency/CurrencyManager.h"
#include "game/game_flow/level/LevelController.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "game/session/SessionEvents.h"
#include "play/wordgame/panel/UILetter.h"

namespace corvel {

bool HintBehaviour_RocketHint::isUnlocked() {
    return UnlockIfOwned(Profile::instance()->Progression().Unlock_Hint_Rocket, CurrencyManager::ROCKET);
}

void HintBehaviour_RocketHint::DoHintAction(const std::string& Type, Callback callback) {
    const auto session = LevelController::currentSession();
    // Asks for a single letter just to learn whether any is left. Without a session or a letter,
    // no hint is given and the callback gets false.
    const bool lettersLeft = session && !session->GiveHiddenLetter(1).empty();
    if (lettersLeft) session->GiveHint(Type);
    Call(callback, lettersLeft);
}

void HintBehaviour_RocketHint::OnEnable() {
    GEvent_Data_HintGiven::RegisterListener(this, &HintBehaviour_RocketHint::OnHintGiven);
}

void HintBehaviour_RocketHint::OnDisable() {
    GEvent_Data_HintGiven::UnregisterListener(this, &HintBehaviour_RocketHint::OnHintGiven);
}

void HintBehaviour_RocketHint::OnHintGiven(GEvent_Data_HintGiven& event) {
    // Hints of other types raise the same event and must stay silent here.
    if (event.HintType != CurrencyManager::ROCKET) return;
    const auto sound = [] { SoundSystem::Play("Rocket"); };
    // Index 0 sounds at once, and index 2 waits for twice `ROCKET_DELAY`.
    if (event.index <= 0) return sound();
    After(Seconds(static_cast<float>(event.index) * UILetter::ROCKET_DELAY), sound);
}

}  // namespace corvel
