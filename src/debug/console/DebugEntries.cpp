/*
 * Lists the rows of the debug console as data, each tied to the options by pointers to member
 * functions. A new row for an existing kind of control needs only an entry here, as the view is
 * built from the sorted list.
 */
#include "debug/console/DebugEntries.h"

#include <algorithm>

namespace corvel {

std::vector<DebugEntry> DebugEntries() {
    using Options = DebugOptions;
    using Number = DebugEntry::Number;
    using Switch = DebugEntry::Switch;
    using Command = DebugEntry::Command;

    // A number without a step of its own goes by 1. ResetData keeps the console open, since it has
    // to be pressed five times before it acts.
    std::vector<DebugEntry> entries{
        {"Coins", "1.Currencies", "Monedas", 0, Number{&Options::Coins, &Options::SetCoins, 50}},
        {"Hint", "1.Currencies", "Pista", 1, Number{&Options::Hint, &Options::SetHint}},
        {"Bullseye", "1.Currencies", "Lupa", 2, Number{&Options::Bullseye, &Options::SetBullseye}},
        {"Rocket", "1.Currencies", "Rocket", 3, Number{&Options::Rocket, &Options::SetRocket}},
        {"Bees", "1.Currencies", "Mariposas", 4, Number{&Options::Bees, &Options::SetBees}},
        {"NumTilesToShowLevelsMenu", "2.Remote Config", "Num tiles to show levels menu", 0,
         Number{&Options::NumTilesToShowLevelsMenu, &Options::SetNumTilesToShowLevelsMenu}},
        {"OnlyCorvelMode", "3.Profile", "Solo Corvel", 4,
         Switch{&Options::OnlyCorvelMode, &Options::SetOnlyCorvelMode}},
        {"LevelToFake", "5.Modo normal", "Nivel", -2, Number{&Options::LevelToFake, &Options::SetLevelToFake}},
        {"GoToLevel", "5.Modo normal", "Ir al nivel", -1, Command{&Options::DebugPanel_FakeLevels}},
        {"CompleteLevel", "5.Modo normal", "Complete Level", 2, Command{&Options::CompleteLevel}},
        {"CompleteTile", "5.Modo normal", "Complete Tile", 3, Command{&Options::CompleteTile}},
        {"ResetData", "8.Funcionalidad General", "Hard Reset (R)", 1, Command{&Options::ResetData, false}},
    };
    // Categories are compared as text, so their leading digit sets the order, and a "10." would
    // come before "2.". Within "5.Modo normal" the sorts -2, -1, 2 and 3 put the level field right
    // above its button. Entries equal in both have no set order, as this sort is not stable.
    std::ranges::sort(entries, {}, [](const DebugEntry& entry) { return std::pair(entry.category, entry.sort); });
    return entries;
}

}  // namespace corvel
