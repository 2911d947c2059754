#pragma once

#include "game/profile/ProfileRecords.h"

namespace corvel {

struct CurrencySettings {
    /// What a new player has. A key that is not listed can never be granted.
    SerializedCurrencyDictionary InitialCurrencies;
    /// Prices by alias. Those of the three hints are replaced by the remote ones.
    SerializedCurrencyDictionary Costs;

    void Describe(Members& m) {
        m("InitialCurrencies", InitialCurrencies);
        m("Costs", Costs);
    }
};

}  // namespace corvel
