/*
 * Defines the module that loads the accent table at start-up and passes it to AccentsDictionary.
 */
#pragma once

#include "core/accents/AccentsDictionary.h"
#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

class AccentsInitializer : public VortanInitializer {
public:
    AccentsInitializer() : VortanInitializer({.vortanName = "Accents Dictionary", .scriptingSymbols = {"V_ACC"}}) {}

    void Initialize(const VortanInitParameters& parameters) override {
        // A missing asset arrives as null and the module still reports ready; InitAccents then
        // makes an empty table.
        parameters.LoadThenReport<AccentsSettings>(AccentsDictionary::pathFromResources,
                                                   AccentsDictionary::InitAccents);
    }
};

}  // namespace corvel
