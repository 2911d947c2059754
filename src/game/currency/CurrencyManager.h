#pragma once

#include "core/bootstrap/VortanInitializer.h"
#include "game/currency/CurrencyManager_Template.h"

namespace corvel {

/// The wallet over the current profile.
class CurrencyManager : public CurrencyManager_Template {
public:
    static constexpr const char* MONEY = "Money";
    static constexpr const char* HINT = "Hint";
    static constexpr const char* BULLSEYE = "Bullseye";
    static constexpr const char* ROCKET = "Rocket";
    static constexpr const char* BEES = "Bees";

    /// The aliases of what one hint of each kind costs in coins.
    static constexpr const char* COST_HINT = "Hint";
    static constexpr const char* COST_ROCKET = "Rocket";
    static constexpr const char* COST_BULLSEYE = "Bullseye";

    SerializedCurrencyDictionary* currentCurrency() override;
};

class CurrencyInitializer : public VortanInitializer {
public:
    CurrencyInitializer();
    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
