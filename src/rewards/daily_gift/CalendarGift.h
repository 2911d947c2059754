#pragma once

#include "core/bootstrap/VortanInitializer.h"
#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

// The place of a gift calendar, which has no behaviour. Its module is ready at once, and its screen shows nothing.

class CalendarGiftInitialize : public VortanInitializer {
public:
    CalendarGiftInitialize()
        : VortanInitializer({.vortanName = "CalendarGift",
                             .scriptingSymbols = {"V_CLG"},
                             .dependencies = {"TimeSystem", "Localization", "PopUps", "GameFlow: Data Load"}}) {}
};

/// Opening it changes nothing: it stays hidden, so that it never holds the input of the screens below.
class CalendarGiftPopUp : public AdvancedPopUp {
public:
    void InitializePopUp(const PopUpAdvanceConfig* /*config*/) override { Hide(); }
    void ClosePopUp() override { Hide(); }
};

class CalendarGiftSlate : public Component {};
class CalendarUI : public Component {};
class OpenCalendarGiftPopUp : public Component {};

CalendarGiftPopUp& BuildCalendarGiftPopUp(Node& parent);

}  // namespace corvel
