#pragma once

#include "core/bootstrap/VortanInitializer.h"
#include "services/rate/RateManager_Template.h"

namespace corvel {

/// Keeps the prompt's state in the profile and in the level session, so a resumed level does not ask again.
class RateManager : public RateManager_Template {
protected:
    bool NewSession() const override;
    int CurrentLevelID() const override;
    bool RatePopUpOnThisLevel() const override;
    void SetRatePopUpOnThisLevel(bool shown) override;
    bool RatePopUpSeen() const override;
    void SetRatePopUpSeen(bool answered) override;
};

class RateInitializer : public VortanInitializer {
public:
    RateInitializer()
        : VortanInitializer(
              {.vortanName = "Rate", .scriptingSymbols = {"V_RAT"}, .dependencies = {"Linker", "PopUps"}}) {}

    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
