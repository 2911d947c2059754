/*
 * Checks which scene the game opens first and which saves survive, depending on the start
 * settings. Saves are written and settings changed before StartGame, because the flow reads them
 * as it starts.
 */
#include "game/currency/CurrencyManager.h"
#include "tests/game/game_flow/FlowTest.h"

namespace corvel {
namespace {

class StartSettings : public FlowTest {
protected:
    /// Leaves the saves of a player with 777 coins who was in the middle of level 2.
    static void SaveAnEarlierRun() {
        const auto player = std::make_shared<Profile>();
        // Otherwise the saved player would still be marked as a new one.
        player->NewProfile = false;
        player->SetIsWhatsNewShowed(true);
        player->Currency.Set("Money", 777);
        player->Save();

        const auto session = std::make_shared<LevelSession>();
        // The small puzzles would open level 2 in the other scene. Landing in this one shows that
        // the level comes from the saved session.
        session->StartSession(LevelParameters(2, WORDGAME_GAMESCENE, 1, {"CARE", "ARC"}), 2, 1, false);
        session->Save();
    }

    static int Coins() { return CurrencyManager::i()->GetCurrency("Money"); }
};

TEST_F(StartSettings, WithoutTheMenuANewPlayerGoesStraightIntoTheFirstLevel) {
    settings->AvoidMenuScene = true;
    StartGame(CORVEL_GAMESCENE);
    EXPECT_EQ(Session().Parameters().ID, 1);
    EXPECT_FALSE(SavedPlayer()->NewProfile);
}

TEST_F(StartSettings, AForcedSessionDropsTheInterruptedLevelAndKeepsThePlayer) {
    SaveAnEarlierRun();
    settings->ForceNewSession = true;
    StartGame();
    // The file is read again, so the new session must have replaced the old one on disk too.
    EXPECT_TRUE(LevelSession::LoadFrom(LevelSession::fileName)->NewSession);
    EXPECT_EQ(Coins(), 777);
}

TEST_F(StartSettings, AForcedProfileReplacesThePlayerAndKeepsTheInterruptedLevel) {
    SaveAnEarlierRun();
    settings->ForceNewProfile = true;
    StartGame(WORDGAME_GAMESCENE);
    EXPECT_EQ(Session().Parameters().ID, 2);
    // The coins are back at the initial amount instead of 777, while the interrupted level goes
    // on.
    EXPECT_EQ(Coins(), CurrencyManager::i()->GetCurrency_initial("Money"));
    EXPECT_TRUE(SavedPlayer()->UpdateBD);
}

}  // namespace
}  // namespace corvel
