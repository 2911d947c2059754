#pragma once

#include <memory>

#include "engine/device/Device.h"
#include "engine/resources/Resources.h"
#include "game/currency/CurrencyManager.h"
#include "game/game_flow/GameFlow.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "tests/support/PuzzleFixture.h"

namespace corvel {

/// A game flow that was never started, with a new profile, a fresh session, the shipped wallet and the small puzzles.
struct PlayerData {
    PlayerData() {
        Device::Simulate();
        UseSmallPuzzles();
        flow.Profile = profile;
        flow.CurrentSession = session;
        wallet.Initialize(Resources::Load<CurrencySettings>(CurrencyManager::prefsPathFromResources));
    }

    GameFlow& flow = Scenes::AddNode("Flow").Add<GameFlow>();
    CurrencyManager& wallet = Scenes::AddNode("Wallet").Add<CurrencyManager>();
    std::shared_ptr<Profile> profile = std::make_shared<Profile>(28);
    std::shared_ptr<LevelSession> session = std::make_shared<LevelSession>();
};

}  // namespace corvel
