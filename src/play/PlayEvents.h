#pragma once

// The events that both puzzle modes use. Each mode's own are in its folder.

#include <functional>
#include <optional>
#include <string>

#include "core/events/GEvent.h"
#include "game/session/LetterData.h"

namespace corvel {

struct GEvent_StartTutorial : GEvent<GEvent_StartTutorial> {};

/// Asks the level's controller for one letter.
struct GEvent_UseHint : GEvent<GEvent_UseHint> {
    /// Told whether a letter was given. May be empty.
    std::function<void(bool taken)> callback;
};

/// A hint, or the player's own bees, have been spent.
struct GEvent_Controller_HintTaken : GEvent<GEvent_Controller_HintTaken> {
    std::string Hint_Type;
    int LevelID = 0;
};

/// Has the hint button of this currency show the wallet's amount.
struct GEvent_Currency_AddedCurrency : GEvent<GEvent_Currency_AddedCurrency> {
    std::string Type;
    int Amount = 0;
};

struct GEvent_Bullseye_Button_Clicked : GEvent<GEvent_Bullseye_Button_Clicked> {
    /// The player is now to pick a letter.
    bool Active = false;
    /// The letter that has just been picked.
    std::optional<LetterData> AnimateClicked;
};

struct GEvent_Bullseye_LetterSelected : GEvent<GEvent_Bullseye_LetterSelected> {
    std::optional<LetterData> Data;
};

/// A bee has left for a word.
struct GEvent_UI_BeeFired : GEvent<GEvent_UI_BeeFired> {
    /// It was not one of the player's own.
    bool WasFree = false;
};

}  // namespace corvel
