/*
 * Gives a hint in two steps: a tap starts the picking and stores its callback, and the letter
 * event that follows ends it. The chosen letter is checked against the session and the price
 * against the wallet before the hint is given. `SetPicking` changes the state and fires the event
 * that tells others of it. `CallOff` ends the picking without running the callback, so the tap
 * then has no result. The active flag is static and thus shared by all instances.
 */
#include "play/hints/HintBehaviour_BullseyeHint.h"

#include <algorithm>
#include <utility>

#include "core/sound/SoundSystem.h"
#include "game/currency/CurrencyManager.h"
#include "game/game_flow/level/LevelController.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "game/session/SessionEvents.h"
#include "play/PlayEvents.h"
#include "play/hints/UIHint.h"
#include "play/wordgame/WordGameEvents.h"

namespace corvel {
namespace {

/// Goes by the session's own letter: the copy that a cell holds may be out of date.
bool IsUnrevealed(const LevelSession& session, const LetterData& picked) {
    // The first word that contains the letter decides. A letter found in no word counts as
    // revealed, which makes the caller call the pick off.
    for (const WordData& word : session.Words()) {
        const auto letters = word.Letters();
        const auto letter = std::ranges::find(letters, picked);
        if (letter == letters.end()) continue;
        // A letter with a coin on it is still unrevealed, so it may be picked as well.
        return letter->State() == LetterState::Hidden || letter->State() == LetterState::Coin;
    }
    return false;
}

}  // namespace

bool HintBehaviour_BullseyeHint::isUnlocked() {
    return UnlockIfOwned(Profile::instance()->Progression().Unlock_Hint_Bullseye, CurrencyManager::BULLSEYE);
}

void HintBehaviour_BullseyeHint::DoHintAction(const std::string& /*Type*/, Callback callback) {
    SoundSystem::Play("click");
    // A second tap drops both the callback that was waiting and the one it brought.
    if (StatusActive) return CallOff();
    pendingCallback = std::move(callback);
    SetPicking(true);
}

// `picked` is passed on only for an accepted letter; when picking starts or is called off it stays
// empty.
void HintBehaviour_BullseyeHint::SetPicking(bool picking, std::optional<LetterData> picked) {
    StatusActive = picking;
    GEvent_Bullseye_Button_Clicked clicked{.Active = picking, .AnimateClicked = std::move(picked)};
    clicked.Description = std::string("GE: Bullseye Clicked: ") + (picking ? "True" : "False");
    clicked.FireEvent();
}

// Also runs when no picking is under way, as on a letter event from a swipe, and then fires the
// inactive event again.
void HintBehaviour_BullseyeHint::CallOff() {
    pendingCallback = nullptr;
    SetPicking(false);
}

void HintBehaviour_BullseyeHint::OnLetterSelected(GEvent_Bullseye_LetterSelected& event) {
    const auto session = LevelController::currentSession();
    if (!StatusActive || !event.Data || !session || !IsUnrevealed(*session, *event.Data)) return CallOff();

    // Taken out before any event is fired, because a listener may lead back to `CallOff`, which
    // clears the member. The local copy survives that.
    const Callback callback = std::exchange(pendingCallback, nullptr);
    SetPicking(false, event.Data);
    const int cost = myUIHint->MoneyCost();
    // A cost of -1 ends the pick here, with no hint and with the callback dropped.
    if (cost == -1) return;

    const auto wallet = CurrencyManager::i();
    // Owning one is enough, whatever the cost. With none owned and a cost of 100, a balance of 100
    // will do and 99 will not. This is only a test: nothing is deducted here, and the callback
    // tells the button the outcome.
    const bool canPay =
        wallet->GetCurrency(CurrencyManager::BULLSEYE) > 0 || wallet->GetCurrency(CurrencyManager::MONEY) >= cost;
    if (canPay) {
        SoundSystem::Play("Hint");
        session->GiveHint(myUIHint->Type, event.Data);
    }
    Call(callback, canPay);
    // Comes after the callback, so the buttons refresh once the outcome has been dealt with, also
    // when the player could not pay.
    UIHint::ForceUpdateAllInstance();
}

void HintBehaviour_BullseyeHint::OnHintGiven(GEvent_Data_HintGiven& event) {
    // A hint of this button's own type leaves the picking alone.
    if (event.HintType != myUIHint->Type) CallOff();
}

void HintBehaviour_BullseyeHint::OnEnable() {
    // The static flag outlives the component, so a pick left open earlier would otherwise still be
    // active.
    StatusActive = false;
    GEvent_Bullseye_LetterSelected::RegisterListener(this, &HintBehaviour_BullseyeHint::OnLetterSelected);
    GEvent_Letter_OnLetterSet::RegisterListener(this, &HintBehaviour_BullseyeHint::OnLetterSet);
    GEvent_Data_HintGiven::RegisterListener(this, &HintBehaviour_BullseyeHint::OnHintGiven);
}

void HintBehaviour_BullseyeHint::OnDisable() {
    GEvent_Bullseye_LetterSelected::UnregisterListener(this, &HintBehaviour_BullseyeHint::OnLetterSelected);
    GEvent_Letter_OnLetterSet::UnregisterListener(this, &HintBehaviour_BullseyeHint::OnLetterSet);
    GEvent_Data_HintGiven::UnregisterListener(this, &HintBehaviour_BullseyeHint::OnHintGiven);
}

}  // namespace corvel
