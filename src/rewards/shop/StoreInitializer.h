/*
 * Declares the bootstrap step named "Store", with the steps it depends on; its work is to install
 * the special offer's port and connect the store.
 */
#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

class StoreInitializer : public VortanInitializer {
public:
    StoreInitializer()
        : VortanInitializer({.vortanName = "Store",
                             .scriptingSymbols = {"V_IAP"},
                             .dependencies = {"Remote Config", "GameFlow: Data Load"}}) {}

    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
