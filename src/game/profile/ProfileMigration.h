#pragma once

#include "game/profile/ProfileRecords.h"

namespace corvel {

class Profile;

/// The save version that replaced the layout of `CorvelOldProfile`.
constexpr int rankedProfileVersion = 28;

/// Reads the profile's file again in its old layout, and puts the player on the tile that they had reached, with their
/// coins and with Corvel levels only. The puzzle tables must be loaded. The caller discards the session and saves.
void MigrateOldProfile(Profile& profile, const SerializedCurrencyDictionary& initialAmounts);

}  // namespace corvel
