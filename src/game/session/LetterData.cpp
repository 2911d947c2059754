/*
 * Holds one letter's state and announces its changes. The setters all run through `ChangeTo`,
 * which alters this object, raises the event and returns a copy for the caller to store. Equality
 * and hash rest on id and value alone, so a letter keeps its identity while its state changes.
 */
#include "game/session/LetterData.h"

#include <utility>

#include <fmt/core.h>

#include "engine/json/Members.h"
#include "game/session/SessionEvents.h"

namespace corvel {

const char* NameOf(LetterState state) {
    switch (state) {
        case LetterState::Hidden: return "Hidden";
        case LetterState::Hinted: return "Hinted";
        case LetterState::Found: return "Found";
        case LetterState::Chest: return "Chest";
        case LetterState::Coin: return "Coin";
    }
    // Reached by a number outside the enumerators, which a cast or a stored state can hold.
    return "";
}

void LetterData::Initialize(std::string letter, IntVector id) {
    value = std::move(letter);
    letterID = id;
    state = LetterState::Hidden;
}

LetterData LetterData::ChangeTo(LetterState newState) {
    // `exchange` stores the new state before the event is raised, so the event's `data` carries
    // the new state and `lastState` the old one.
    FireStatusChangedEvent(std::exchange(state, newState));
    return *this;
}

void LetterData::FireStatusChangedEvent(LetterState lastState) const {
    GEvent_Data_OnLetterStatusChanged event{.lastState = lastState, .data = *this};
    event.Description = fmt::format("Data: Letter status Changed To {} from {}", NameOf(state), NameOf(lastState));
    event.FireEvent();
}

std::size_t LetterData::GetHashCode() const {
    // Leaves out the state, as `operator==` does; equal letters must have equal hashes.
    return std::hash<std::string>()(std::to_string(letterID.GetHashCode()) + value);
}

std::string LetterData::ToString() const {
    return value + "(" + letterID.ToString() + ")";
}

void LetterData::Describe(Members& m) {
    m("_Value", value);
    m("letterID", letterID);
    m("_State", state);
}

}  // namespace corvel
