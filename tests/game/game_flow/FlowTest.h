#pragma once

#include "game/game_flow/GameFlow.h"
#include "game/game_flow/level/GameController_Template.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/PopUpTest.h"

namespace corvel {

/// A level without a board.
class BareLevel : public GameController_Template<BareLevel> {
public:
    int gameStarts = 0;
    bool ready = false;

    void GameStart(const GCCheckParameters& /*p*/) override { ++gameStarts; }

protected:
    void OnFirstFrame() override;
};

/// The real game flow, loading screen and menu, with bare levels. There are eight of those, on tiles of five and three.
class FlowTest : public PopUpTest {
protected:
    /// Starts with `settings` as they are by then, and checks where the splash leads.
    void StartGame(const std::string& scene = GameFlow::menuScene);
    /// Until the loading screen has gone.
    static void Arrive();
    /// Ends the level, and takes its route.
    static void FinishLevel();

    static GameFlow_Template& Flow() { return *GameFlow::i(); }
    static Profile& Player() { return *Flow().Profile; }
    static LevelSession& Session() { return *Flow().CurrentSession; }
    static std::shared_ptr<Profile> SavedPlayer() { return Profile::LoadFrom(Profile::fileName); }

    CapturedReports reports;
    std::shared_ptr<GameBehaviour> settings = std::make_shared<GameBehaviour>();
};

}  // namespace corvel
