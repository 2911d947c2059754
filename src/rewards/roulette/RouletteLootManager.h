#pragma once

#include <optional>

#include "core/remote_config/models/Roulette_RCSettings.h"

namespace corvel {

/// The loot tables. They are read from the remote configuration when first needed, and then hold for the run.
class RouletteLootManager {
public:
    RouletteLootManager() = delete;

    /// The table for a rank in the selected language. It has loots, each with a reward, whose weights add up to the
    /// chance base. Empty, with a report, if the remote setting holds no such table.
    static std::optional<Roulette_Loot_Table> GetLootTable(int levelID);
    static int CHANCE_BASE() { return Data().chance_base; }

private:
    static const Roulette_Data& Data();
    static const Roulette_Progression_Set* SetOf(const std::string& language);

    static inline std::optional<Roulette_Data> kept;
};

}  // namespace corvel
