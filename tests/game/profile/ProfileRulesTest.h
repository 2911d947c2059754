/*
 * Sets the ground for profile tests: a small level order, a zero Money balance and an unlock
 * service that records the ranks it is asked about instead of acting on them. Win fills the
 * history from that order. Restart swaps the profile for one read back from its file.
 */
#pragma once

#include "game/profile/FeatureUnlocks.h"
#include "game/puzzle_tables/DBReader.h"
#include "platform/DeviceClock.h"
#include "tests/game/PlayerData.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/EngineTest.h"

namespace corvel {

class RecordedUnlocks : public FeatureUnlocks {
public:
    std::vector<int> checked;
    std::vector<int> unpaid;

    RecordedUnlocks() { Install(*this); }
    void CheckUnlocks(int rank) override { checked.push_back(rank); }
    void UnlockWithoutItems(int rank) override { unpaid.push_back(rank); }
};

/// A new player with an empty wallet and two tiles of five levels.
class ProfileRulesTest : public EngineTest, protected PlayerData {
protected:
    ProfileRulesTest() {
        // Semicolons part the tiles, and ids after a colon are word levels: tile 1 has 1, 2, 3,
        // then words 4 and 5.
        UseSmallPuzzles("1,2,3:4,5;6,7,9,10:8");
        flow.gameBehaviour = behaviour;
        const auto settings = std::make_shared<CurrencySettings>();
        settings->InitialCurrencies = {{"Money", 0}};
        wallet.Initialize(settings);
    }

    /// Adds a won level to the history, a second after the last.
    LevelProfile& Win(int id) {
        DeviceClock::Advance(TimeSpan::FromSeconds(1));
        const auto level = DBReader::GetLevelParameters(id);
        return profile->LevelHistory().emplace_back(1, *level, 1, level->ParentLevel);
    }

    void Restart() {
        profile->Save();
        // Both pointers change together, or the flow would go on with the old profile.
        flow.Profile = profile = std::make_shared<Profile>()->Load();
    }

    int Coins() { return wallet.GetCurrency("Money"); }

    CapturedReports reports;
    RecordedUnlocks unlocks;
    std::shared_ptr<GameBehaviour> behaviour = std::make_shared<GameBehaviour>();
};

}  // namespace corvel
