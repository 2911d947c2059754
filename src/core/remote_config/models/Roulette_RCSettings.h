#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/remote_config/RemoteConfigModel.h"
#include "core/util/IntVector.h"

namespace corvel {

/// One prize on the wheel.
struct Roulette_Loot {
    IntVector id;
    /// From 1 to 3.
    int tier = 0;
    /// A reward text, of which the first reward is the prize.
    std::string reward_string;
    /// The prize spelled out as a `RewardData`, for a loot whose text yields none.
    Json reward;
    /// Its weight in the draw.
    int chances = 0;

    void Describe(Members& m) {
        m("id", id);
        m("tier", tier);
        m("reward_string", reward_string);
        m("reward", reward);
        m("chances", chances);
    }
};

struct Roulette_Loot_Table {
    int id = 0;
    /// In their order round the wheel.
    std::vector<Roulette_Loot> loots;

    void Describe(Members& m) {
        m("id", id);
        m("loots", loots);
    }
};

struct RouletteProgresionID {
    std::string language;
    int id = 0;

    void Describe(Members& m) {
        m("language", language);
        m("id", id);
    }
};

/// Above the rank `min_level` the table `roulette_id` is used.
struct Roulette_Progression {
    RouletteProgresionID id;
    int min_level = 0;
    int roulette_id = 0;

    void Describe(Members& m) {
        m("id", id);
        m("min_level", min_level);
        m("roulette_id", roulette_id);
    }
};

struct Roulette_Progression_Set {
    /// A code such as "EN", or "UN" for all other languages.
    std::string language;
    std::vector<Roulette_Progression> progression;

    void Describe(Members& m) {
        m("language", language);
        m("progression", progression);
    }
};

struct Roulette_Tier {
    int tier = 0;
    int chances = 0;

    void Describe(Members& m) {
        m("tier", tier);
        m("chances", chances);
    }
};

struct Roulette_Data {
    std::vector<Roulette_Loot_Table> tables;
    std::vector<Roulette_Progression_Set> progression_sets;
    std::vector<Roulette_Tier> tiers;
    /// The total to which every table's weights are scaled.
    int chance_base = 0;

    void Describe(Members& m) {
        m("tables", tables);
        m("progression_sets", progression_sets);
        m("tiers", tiers);
        m("chance_base", chance_base);
    }
};

struct Roulette_RCSettings : RemoteConfigModelOf<Roulette_RCSettings> {
    static constexpr std::string_view RC_KEY = "ROULETTE";

    Roulette_Data LOOTS;

    void Describe(Members& m) { m("LOOTS", LOOTS); }
};

}  // namespace corvel
