/*
 * Hooks the popups into the game's start as a required module that depends on localization, whose
 * translations the message boxes look up when they are shown.
 */
#pragma once

#include "core/bootstrap/VortanInitializer.h"
#include "ui/popups/PopUp.h"

namespace corvel {

class PopUpInitializer : public VortanInitializer {
public:
    PopUpInitializer()
        : VortanInitializer({.vortanName = "PopUps",
                             .required = true,
                             .scriptingSymbols = {"V_POP"},
                             .dependencies = {"Localization"}}) {}

    void Initialize(const VortanInitParameters& parameters) override { PopUp::Initialize(parameters.Callback); }
};

}  // namespace corvel
