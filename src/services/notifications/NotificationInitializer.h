#pragma once

#include "core/bootstrap/VortanInitializer.h"

namespace corvel {

/// On a device without local notifications it starts nothing.
class NotificationInitializer : public VortanInitializer {
public:
    NotificationInitializer()
        : VortanInitializer({.vortanName = "Notifications",
                             .scriptingSymbols = {"V_NOT", {"TEST_NOT", false}},
                             .dependencies = {"Localization", "GameFlow: Data Load"}}) {}

    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
