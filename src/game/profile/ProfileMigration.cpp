/*
 * Converts a save of the old layout to ranks. The highest tile in the old history becomes the
 * rank, and the levels of the tiles below it are entered as won: rank 4 fills tiles 1 to 3.
 */
#include "game/profile/ProfileMigration.h"

#include <algorithm>

#include "game/profile/CorvelOldProfile.h"
#include "game/profile/FeatureUnlocks.h"
#include "game/profile/Profile.h"
#include "game/profile/SavedCount.h"
#include "game/puzzle_tables/ReorderDic.h"

namespace corvel {

void MigrateOldProfile(Profile& profile, const SerializedCurrencyDictionary& initialAmounts) {
    const auto old = std::make_shared<CorvelOldProfile>()->Load();

    profile.SetOnlyCorvelGame(true);
    // Must follow the flag and precede `GenerateDicPuzzleID`, since an order already built would
    // ignore the flag.
    ReorderDic::DropCache();

    profile.Currency = initialAmounts;
    if (const int* coins = old->Currency.Find("Money")) profile.Currency.Set("Money", *coins);

    int rank = 1;
    for (const LevelProfile& entry : old->GetHistoryCandidate()) rank = std::max(rank, SavedCount(entry.Tile));
    profile.SetCurrentRank(rank);

    const auto order = ReorderDic::GenerateDicPuzzleID(PrimaryCode(old->Settings.ChosenLanguage));
    for (const LevelParameters& level : *order) {
        if (level.ParentLevel >= 1 && level.ParentLevel < rank)
            profile.AppendWonLevel(level, level.ID, level.ParentLevel);
    }

    FeatureUnlocks::Current().UnlockWithoutItems(rank);
}

}  // namespace corvel
