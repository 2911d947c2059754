/*
 * Starts the loading of the toast settings during bootstrap, and reports back straight away
 * without waiting for them to arrive.
 */
#pragma once

#include "core/bootstrap/VortanInitializer.h"
#include "ui/toasts/Toast.h"

namespace corvel {

class ToastInitializer : public VortanInitializer {
public:
    ToastInitializer() : VortanInitializer({.vortanName = "Toast", .scriptingSymbols = {"V_TST"}}) {}

    void Initialize(const VortanInitParameters& parameters) override {
        Toast::Initialize();
        Call(parameters.Callback);
    }
};

}  // namespace corvel
