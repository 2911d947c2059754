#pragma once

#include "core/bootstrap/VortanInitializer.h"
#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

// The place of a gift calendar, which has no behaviour. Its module is ready at once, and its screen is not registered.

class CalendarGiftInitialize : public VortanInitializer {
public:
    CalendarGiftInitialize()
        : VortanInitializer({.vortanName = "CalendarGift",
                             .scriptingSymbols = {"V_CLG"},
                             .dependencies = {"TimeSystem", "Localization", "PopUps", "GameFlow: Data Load"}}) {}
};

class CalendarGiftPopUp : public AdvancedPopUp {
public:
    void InitializePopUp(const PopUpAdvanceConfig* /*config*/) override {}
    void ClosePopUp() override {}
};

class CalendarGiftSlate : public Component {};
class CalendarUI : public Component {};
class OpenCalendarGiftPopUp : public Component {};

}  // namespace corvel
